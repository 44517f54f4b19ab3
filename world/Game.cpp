#include "world/Game.h"

#include "platform/hge.h"

Game::Game() = default;

bool Game::LoadLevel(std::string name) {
    levelName = std::move(name);
    levelLoaded = true;
    return true;
}

void Game::UnloadLevel() {
    if (!levelLoaded)
        return;
    levelLoaded = false;
    level.Clear();
}

int Game::Update() {
    return 3;
}

bool Game::Render(bool) {
    HGE* hge = hgeCreate(HGE_VERSION);
    hge->Gfx_BeginScene();
    hge->Gfx_Clear(0x00AFAFAF);
    hge->Gfx_EndScene();
    hge->Release();
    return false;
}

bool Game::RenderWon() {
    return Render(false);
}

void Game::Reset() {
    sounds = GameSounds();
}
