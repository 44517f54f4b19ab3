// The main menu and the credits screen; it also holds the current screen state.
#pragma once

#include <array>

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
    HTEXTURE backgroundTex = 0, startTex = 0, creditsTex = 0, helpTex = 0, quitTex = 0,
             cursorTex = 0, barTex = 0, gunTex = 0;
    hgeSprite* backgroundSprite = nullptr;
    hgeSprite* cursorSprite = nullptr;
    hgeSprite* barSprite = nullptr;
    hgeSprite* gunSprite = nullptr;
    hgeAnimation* startAnim = nullptr;
    hgeAnimation* creditsAnim = nullptr;
    hgeAnimation* helpAnim = nullptr;
    hgeAnimation* quitAnim = nullptr;
    HTEXTURE credits1Tex = 0, credits2Tex = 0;
    hgeSprite* credits1Sprite = nullptr;
    hgeSprite* credits2Sprite = nullptr;
    float mouseX = 0, mouseY = 0;
    struct Point {
        float x, y;
    };
    Point itemPos[4];  // start, credits, help, quit
    float gunAngle = 0;

  private:
    std::array<hgeAnimation*, 4> Items() const;
    void DrawBars();
};
