// The hero: his position and speeds, health, hit and immunity timers, his six
// animations and boxes, and his hand gun.
#pragma once

#include <vector>

#include "world/HitBox.h"
#include "world/KeyTrigger.h"

class GameSounds;
class Level;
class Monster;
class Projectile;
class Weapon;
class hgeAnimation;
struct TextureContainer;

class Player {
  public:
    enum State { Standing = 0, Running = 1, TakingOff = 2, Jumping = 3, Hit = 4, Dying = 5 };

    Player(TextureContainer* gameCatalogue, Level* gameLevel, GameSounds* gameSounds,
           std::vector<Projectile*>* gameShots);
    ~Player();
    Player(const Player&) = delete;
    Player& operator=(const Player&) = delete;

    // One frame: keys, movement, the gun. Returns a screen-state code:
    // 3 go on, 6 right end of the level, 7 won, 8 the death has played out.
    int Update();
    void Render();
    // side: the attacker's ContactSide.
    void TakeHit(int side, float immunitySeconds, int damage, int attackerX);

    // The movement and collision step.
    int Move();
    bool CheckShotContact();
    bool CheckMonsterContact(int side, int& edge);
    bool SolidInRow(int left, int probeY, int& row);
    bool SolidInColumn(int probeX, int top, int& column);

    // Box of the current state; results truncated toward zero.
    int Left() const;
    int Right() const;
    int Top() const;
    int Bottom() const;
    void SetLeft(int v);
    void SetTop(int v);

    KeyTrigger jumpKey{0x26};
    Weapon* weapon = nullptr;
    double x = 220;
    double y = 220;
    double vx = 0;
    double vy = 0;
    HitBox boxes[6];
    int health = 5;
    float immuneUntil = 0;
    bool immune = false;
    bool staggered = false;
    bool passThrough = false;
    float blinkTimer = 0;
    // Set until the first movement step finds ground, so that Up on the first
    // frame of a level cannot jump in mid-air.
    bool airborne = true;
    int landingCode = 0;  // 1 standing on a monster, 9 the next landing wins
    int state = Standing;
    std::vector<hgeAnimation*> animations;
    TextureContainer* catalogue;
    Level* level;
    std::vector<Monster*>* monsters;
    GameSounds* sounds;
    std::vector<Projectile*>* shots;

  private:
    void ReadKeys();
    bool FacingLeft() const;
    void FaceLeft(bool left);
    // Parts of Move.
    void EndPassThroughWhenClear();
    void MoveHorizontally(double dt);
    // 7 on the winning landing, otherwise 3.
    int MoveVertically(double dt);
    void Stagger();
    void SettleState();
    bool Touches(const Monster& monster, int side, double dt, int& edge) const;
};
