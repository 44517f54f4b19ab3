// The scripted picture story shown before the menu; Escape skips it.
#pragma once

#include "screens/IntroSounds.h"

class Intro {
  public:
    Intro();
    Intro(const Intro&) = delete;
    Intro& operator=(const Intro&) = delete;

    // False when the first pictures failed to load (after its own message).
    bool Init();
    // True once, when the intro has ended or the skip has finished.
    bool Update();
    void Render();
    void Shutdown() {}

    int phase = 0;
    IntroSounds sounds;
};
