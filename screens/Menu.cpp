#include "screens/Menu.h"

#include "world/ScreenState.h"

Menu::Menu() : state(ScreenState::Intro) {
    sounds.menuLoopStream->setVolume(1.0f);
    sounds.menuLoopStream->setRepeat(true);
}

void Menu::Init() {}
void Menu::Shutdown() {}

void Menu::SetState(int code) {
    state = code;
    if (code == ScreenState::Menu)
        sounds.menuLoopStream->play();
}

bool Menu::Update() {
    return false;
}

void Menu::Render() {
    HGE* hge = hgeCreate(HGE_VERSION);
    hge->Gfx_BeginScene();
    hge->Gfx_Clear(0xFFFFFFFF);
    hge->Gfx_EndScene();
    hge->Release();
}

void Menu::RenderCredits() {
    Render();
}
