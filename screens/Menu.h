// The main menu and the credits screen; it also holds the current screen state.
#pragma once

#include "platform/hge.h"
#include "screens/MenuSounds.h"

class hgeAnimation;
class hgeSprite;

class Menu {
  public:
    Menu();
    Menu(const Menu&) = delete;
    Menu& operator=(const Menu&) = delete;

    void Init();
    void Shutdown();
    int GetState() const { return state; }
    // Setting ScreenState::Menu also starts the menu music.
    void SetState(int code);
    // Acts only in the menu state; true on the frame start was clicked.
    bool Update();
    void Render();
    void RenderCredits();

    MenuSounds sounds;
    int state;
};
