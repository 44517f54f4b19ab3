// Every shot in the game, the hero's and the monsters': a small state machine
// with one animation and box per state (0 flying, 1 impact, then finished),
// living in the game's one shot list and deleting itself when done.
#pragma once

#include <vector>

#include "world/HitBox.h"

class GameSounds;
class Level;
class Player;
class Weapon;
class hgeAnimation;
struct TextureContainer;

class Projectile {
  public:
    Projectile() = default;
    virtual ~Projectile();
    Projectile(const Projectile&) = delete;
    Projectile& operator=(const Projectile&) = delete;

    // The shot has touched the hero (only shots with hurtsHero).
    virtual void HitHero() = 0;
    virtual void Halt() = 0;
    // One frame; false once the shot has finished and deleted itself.
    virtual bool Update() = 0;
    virtual void Render();
    // The class name, for traces.
    virtual const char* KindName() const = 0;

    // Box of the current state; sums truncated toward zero.
    int Left() const;
    int Right() const;
    int Top() const;
    int Bottom() const;
    void SetLeft(double v);
    void SetTop(double v);

    // Tile probes measured from the sprite's centre; cells outside the grid
    // are free.
    bool SolidInColumn(int probeX, int top, int& column);
    bool SolidInRow(int left, int probeY, int& row);

    double x = 0, y = 0;
    double vx = 0, vy = 0;
    double speed = 0;
    double travelled = 0;
    double startX = 0, startY = 0;
    double dirX = 0, dirY = 0;
    double angle = 0;
    float timer = 0;
    bool hurtsHero = false;
    bool hurtsMonsters = false;
    bool drawInFront = false;
    bool movingRight = false;
    int damage = 0;
    int state = 0;
    int impactState = 1;
    HitBox boxes[10];
    std::vector<hgeAnimation*> animations;
    TextureContainer* catalogue = nullptr;
    Player* player = nullptr;
    Weapon* weapon = nullptr;
    GameSounds* sounds = nullptr;
    Level* level = nullptr;
};
