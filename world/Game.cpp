#include "world/Game.h"

#include "assets/AssetManifest.h"
#include "hero/Player.h"
#include "hero/Projectile.h"
#include "hero/Weapon.h"
#include "platform/MessageBox.h"
#include "platform/hgeanim.h"
#include "world/EngineReads.h"
#include "world/ScreenState.h"
#include "world/Tile.h"

namespace {

// Light grey, seen wherever no tile is drawn.
constexpr DWORD kBackground = 0x00AFAFAF;
constexpr float kPlayAreaTop = 128;
constexpr float kBottomBorderTop = 640;
// The aiming cross is cut one pixel inside its sheet and drawn centred on
// the pointer.
constexpr float kCursorSize = 30;
constexpr float kHeartsLeft = 138;
constexpr float kHeartSpacing = 36;
constexpr float kHeartsTop = 40;

HTEXTURE LoadPicture(HGE* hge, const manifest::Picture& picture) {
    return hge->Texture_Load(std::string(picture.path).c_str(), 0, false);
}

hgeSprite* PictureSprite(HTEXTURE texture, const manifest::Picture& picture) {
    return new hgeSprite(texture, 0, 0, float(picture.frameWidth), float(picture.frameHeight));
}

hgeAnimation* PictureAnimation(HTEXTURE texture, const manifest::Picture& picture) {
    return new hgeAnimation(texture, picture.frameCount, float(picture.fps), 0, 0,
                            float(picture.frameWidth), float(picture.frameHeight));
}

template <typename T>
void DeleteAndClear(T*& owned) {
    delete owned;
    owned = nullptr;
}

}  // namespace

Game::Game() = default;

bool Game::LoadLevel(std::string name) {
    TextureContainer Texturecontianer;
    Texturecontianer.Load();
    catalogue = Texturecontianer;
    LoadHud();
    heartAnim->Play();
    hero = new Player(&catalogue, &level, &sounds, &shots);
    level.hero = hero;
    if (!level.Load(name))
        ShowMessageBox("Ajajaj, hittar inte leveln..", "Error", MB_OK | MB_ICONERROR);
    const AnimationSheet& cross = catalogue.Get(Sheet::AimCross);
    cursorSprite = new hgeSprite(cross.texture, 1, 1, kCursorSize, kCursorSize);
    levelName = std::move(name);
    levelLoaded = true;
    return true;
}

// The head portrait is never started: it shows its first frame.
void Game::LoadHud() {
    HGE* hge = hgeCreate(HGE_VERSION);
    borderTex = LoadPicture(hge, manifest::kBorder);
    borderSprite = PictureSprite(borderTex, manifest::kBorder);
    headTex = LoadPicture(hge, manifest::kHudHead);
    headAnim = PictureAnimation(headTex, manifest::kHudHead);
    heartTex = LoadPicture(hge, manifest::kHudHeart);
    heartAnim = PictureAnimation(heartTex, manifest::kHudHeart);
    gameOverTex = LoadPicture(hge, manifest::kGameOver);
    gameOverSprite = PictureSprite(gameOverTex, manifest::kGameOver);
    winTex = LoadPicture(hge, manifest::kWinScreen);
    winSprite = PictureSprite(winTex, manifest::kWinScreen);
    hge->Release();
}

void Game::UnloadLevel() {
    if (!levelLoaded)
        return;
    levelLoaded = false;
    catalogue.FreeTextures();
    FreeHud();
    sounds.StopAll();
    DeleteAndClear(gameOverSprite);
    DeleteAndClear(headAnim);
    DeleteAndClear(heartAnim);
    DeleteAndClear(borderSprite);
    DeleteAndClear(hero);
    DeleteAndClear(winSprite);
    DeleteAndClear(cursorSprite);
    // Shots in flight do not survive into the next level.
    for (Projectile* shot : shots)
        delete shot;
    shots.clear();
    level.Clear();
    level.hero = nullptr;
}

void Game::FreeHud() {
    HGE* hge = hgeCreate(HGE_VERSION);
    for (HTEXTURE* texture : {&headTex, &borderTex, &heartTex, &gameOverTex, &winTex}) {
        hge->Texture_Free(*texture);
        *texture = 0;
    }
    hge->Release();
}

int Game::Update() {
    const float dt = FrameDelta();
    escapeKey.Update();
    heartAnim->Update(dt);
    // The level stays loaded, so that start in the menu resumes it as it was.
    if (escapeKey.pressed) {
        sounds.levelMusicStream->stop();
        sounds.ambienceStream->stop();
        // The click on start that resumes play must not fire the gun.
        hero->weapon->triggerHeld = true;
        return ScreenState::Menu;
    }
    headAnim->Update(dt);
    sounds.PlayLevelMusic();
    level.Update();
    const int result = hero->Update();
    if (result != ScreenState::Playing)
        return result;
    MoveShots();
    return ScreenState::Playing;
}

// A finished shot has deleted itself; the one after it moves into its place
// and is updated next. Shots appended during the walk are updated in it too.
void Game::MoveShots() {
    for (size_t itAmmo = 0; itAmmo < shots.size();) {
        if (shots[itAmmo]->Update())
            ++itAmmo;
        else
            shots.erase(shots.begin() + std::ptrdiff_t(itAmmo));
    }
}

bool Game::Render(bool showGameOver) {
    DrawFrame(showGameOver, false);
    return false;
}

bool Game::RenderWon() {
    DrawFrame(false, true);
    return false;
}

// The game-over picture lies under the HUD, the win picture over everything.
void Game::DrawFrame(bool showGameOver, bool showWin) {
    HGE* hge = hgeCreate(HGE_VERSION);
    hge->Gfx_BeginScene();
    hge->Gfx_Clear(kBackground);
    const int column = int(hero->x) / kTileSize;
    const int row = int(hero->y) / kTileSize;
    level.Draw(0, column, row);
    for (Projectile* shot : shots) {
        if (!shot->drawInFront)
            shot->Render();
    }
    hero->Render();
    level.Draw(3, column, row);
    level.Draw(1, column, row);
    for (Projectile* shot : shots) {
        if (shot->drawInFront)
            shot->Render();
    }
    float Cursor_X = 0, Cursor_Y = 0;
    hge->Input_GetMousePos(&Cursor_X, &Cursor_Y);
    cursorSprite->Render(Cursor_X - kCursorSize / 2, Cursor_Y - kCursorSize / 2);
    if (showGameOver)
        gameOverSprite->Render(0, kPlayAreaTop);
    DrawHud();
    if (showWin)
        winSprite->Render(0, kPlayAreaTop);
    hge->Gfx_EndScene();
    hge->Release();
}

// The border at the top and the bottom, the portrait, one heart per point of
// health.
void Game::DrawHud() {
    borderSprite->Render(0, 0);
    borderSprite->Render(0, kBottomBorderTop);
    headAnim->Render(0, 0);
    for (int k = 0; k < hero->health; ++k)
        heartAnim->Render(kHeartsLeft + kHeartSpacing * float(k), kHeartsTop);
}

// UnloadLevel has emptied the level and the shot list and cleared the
// pointers; the rest goes back to how the constructor leaves it.
void Game::Reset() {
    UnloadLevel();
    escapeKey = KeyTrigger(HGEK_ESCAPE);
    catalogue = TextureContainer();
    sounds = GameSounds();
    levelName.clear();
}
