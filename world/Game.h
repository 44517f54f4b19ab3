// The game in play: the current level, the hero, the animation catalogue, the
// game's sound bank, every shot in flight, and the HUD.
#pragma once

#include <string>
#include <vector>

#include "assets/TextureContainer.h"
#include "screens/GameSounds.h"
#include "world/KeyTrigger.h"
#include "world/Level.h"

class Player;
class Projectile;
class hgeAnimation;
class hgeSprite;

class Game {
  public:
    Game();
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;

    // Builds the catalogue, the HUD, the hero and the level; reports a
    // missing level file and goes on with an empty level.
    bool LoadLevel(std::string name);
    // Releases what LoadLevel built; does nothing when no level is loaded.
    void UnloadLevel();
    // One frame of play; returns the next screen state: 1 menu, 3 go on,
    // 6 next level, 7 won, 8 game over.
    int Update();
    bool Render(bool showGameOver);
    bool RenderWon();
    // Makes the game new again, with a new sound bank. Only after UnloadLevel.
    void Reset();

    bool levelLoaded = false;
    KeyTrigger escapeKey{27};
    Level level;
    TextureContainer catalogue;
    hgeAnimation* headAnim = nullptr;
    hgeAnimation* heartAnim = nullptr;
    hgeSprite* borderSprite = nullptr;
    hgeSprite* gameOverSprite = nullptr;
    HTEXTURE headTex = 0, borderTex = 0, heartTex = 0, gameOverTex = 0;
    GameSounds sounds;
    Player* hero = nullptr;
    hgeSprite* cursorSprite = nullptr;
    std::vector<Projectile*> shots;  // in creation order
    HTEXTURE winTex = 0;
    hgeSprite* winSprite = nullptr;
    std::string levelName;  // of the loaded level, for traces

  private:
    void LoadHud();
    void FreeHud();
    // Updates every shot in list order, dropping those that have finished.
    void MoveShots();
    void DrawFrame(bool showGameOver, bool showWin);
    void DrawHud();
};
