// The menu's sound bank: the menu music, the credits music and the shot that
// starts the game.
#pragma once

#include "platform/audiere.h"

class MenuSounds {
  public:
    MenuSounds();

    void PlayFire();

    AudioDevicePtr device;
    OutputStreamPtr menuLoopStream;
    SoundEffectPtr menuFireEffect;
    OutputStreamPtr creditsStream;
};
