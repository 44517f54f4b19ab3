// What the hero's shot kinds share: a small puff-ending shot that flies along a
// straight line at 600 px/s from its start point, stops at the first solid
// cell on the side it moves toward or at a limit of the level, plays its puff
// and removes itself.
#pragma once

#include "hero/Projectile.h"

struct ShotDirection {
    double x, y;
};

// From the hero's gun pivot toward a target point given in the world.
ShotDirection AimedAt(const Player& hero, double targetX, double targetY);

class HeroShot : public Projectile {
  public:
    void HitHero() override;
    void Halt() override;
    bool Update() override;

  protected:
    HeroShot(Player* hero, double fromX, double fromY, ShotDirection direction, double gunAngle,
             int hitDamage);

    // The flight checks, in the order they are made.
    enum class Check {
        WallOnRight,
        WallOnLeft,
        LeftLimit,
        RightLimit,
        Ceiling,
        Floor,
        TopLimit,
        BottomLimit,
    };
    // A check has stopped the shot and set its position; the impact comes next.
    virtual void OnStopped(Check) {}
    void StartImpact();

  private:
    void Fly(double nextX, double nextY);
    void FlyAcross(double nextX);
    void FlyUpOrDown(double nextY);
    void StopAt(Check check);
};
