// Everything a level places besides tiles: the seven monster kinds, the heart
// pickup and the goal. A monster has no hit points: a shot changes its state.
#pragma once

#include <vector>

#include "world/HitBox.h"

class GameSounds;
class Level;
class Player;
class Projectile;
class hgeAnimation;
struct TextureContainer;

class Monster {
  public:
    // turn in tiles; kinds without a turn pass their column.
    Monster(int column, int row, int turn, Player* hero, int typeCode, int state);
    virtual ~Monster();
    Monster(const Monster&) = delete;
    Monster& operator=(const Monster&) = delete;

    // side: 1 the hero moving left into the monster's right side, 2 moving
    // right into its left side, 3 rising into its underside, 4 falling onto it.
    virtual void OnHeroContact(int side) = 0;
    virtual void Halt() {}
    virtual void Strike() {}
    // One frame; false asks the level to delete the monster.
    virtual bool Update() = 0;
    void Draw();
    // The class name, for traces.
    virtual const char* KindName() const = 0;

    // Box of the current state; sums truncated toward zero.
    int Left() const;
    int Right() const;
    int Top() const;
    int Bottom() const;
    void SetTop(double v);

    bool HitByHeroShot();
    bool SolidInRow(int probeX, int probeY, int& row);
    void FaceDirection(bool flipVertically = false);
    void Patrol(double speed, float pause, bool vertical = false);
    void HurtHero(int side);

    double x, y;
    float fallSpeed = 0;
    bool direction = false;
    bool toggle = false;
    double startX, startY;
    double turn;
    float timer = 0;
    float throwAt = 0;
    int lastHitDamage = 0;
    int state;
    int typeCode;
    HitBox boxes[10];
    std::vector<hgeAnimation*> animations;
    TextureContainer* catalogue;
    std::vector<Projectile*>* shots;
    Player* hero;
    GameSounds* sounds;
    Level* level;

  protected:
    // Builds one animation per catalogue index at the sheet's own rate, sets
    // every hot spot, starts them all, and fills the boxes, one per animation.
    struct BoxSpec {
        int left, top, width, height;
    };
    void BuildAnimations(const std::vector<int>& sheets, float hotX, float hotY,
                         const std::vector<BoxSpec>& boxSpecs);
};
