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

// What a monster is, as the hit test and the water monster tell them apart.
// The galloping beast and the tower share a code.
namespace MonsterCode {
enum : int {
    Beast = 1,
    Poison = 2,
    Water = 3,
    Fire = 4,
    Bounce = 5,
    Climber = 6,
    Heart = 8,
    Goal = 9
};
}  // namespace MonsterCode

// The side of a monster the hero runs into, as OnHeroContact and
// Player::TakeHit are told it; a monster's shot passes the side it hurts as.
namespace ContactSide {
enum : int {
    Right = 1,      // the hero moving left into the monster's right side
    Left = 2,       // moving right into its left side
    Underside = 3,  // rising into its underside
    Top = 4,        // falling onto it
};
}  // namespace ContactSide

// A box's offsets from its owner's position and its size; the frame size
// comes from the animation it belongs to.
struct BoxSpec {
    int left, top, width, height;
};

// Its current frame is its last, frame count - 1.
bool OnLastFrame(const hgeAnimation& animation);

class Monster {
  public:
    // Every contact that hurts, a monster's or a monster's shot's.
    static constexpr float kHurtImmunity = 3.0f;
    static constexpr int kHurtDamage = 1;
    // The first two states of every kind that patrols: the pause at an end,
    // and the move between the ends.
    static constexpr int kWaiting = 0;
    static constexpr int kMoving = 1;

    // turnTile in tiles; kinds without a turn pass their column.
    Monster(int column, int row, int turnTile, Player* player, int code, int firstState);
    virtual ~Monster();
    Monster(const Monster&) = delete;
    Monster& operator=(const Monster&) = delete;

    // side: a ContactSide.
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

    // Is the monster hit by a hero's shot this frame? Only the first shot in
    // list order whose box overlaps strictly counts; it plays its impact, or,
    // for the climber, is sent back toward smaller x.
    bool HitByHeroShot();
    // Any solid cell in the probe's row, across the current box's width? The
    // probe is measured from the centre of animation 1's frame; cells outside
    // the grid are free.
    bool SolidInRow(int probeX, int probeY, int& row);

    // The walkers patrol along x, the climber along y.
    enum class Axis { X, Y };
    // The waiting state's step: face the heading, then move on.
    void FaceDirection(Axis axis);
    // The moving state's step: go back and forth between the start and the
    // turn, pausing at each end.
    void Patrol(double speed, float pause, Axis axis);
    // Hurts the hero unless he is still immune.
    void HurtHero(int side);
    // Mirrors every animation's picture; hot spots and boxes stay.
    void FlipAll(bool horizontally, bool vertically);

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
    void BuildAnimations(const std::vector<int>& sheets, float hotX, float hotY,
                         const std::vector<BoxSpec>& boxSpecs);
    int FrameOf(int animation) const;
    bool OnLastFrame(int animation) const;
    // Advances the current state's animation by the frame's time step; the
    // others stand still.
    void AdvanceAnimation();
};
