// The hero's shot, the one his gun fires: 1 point of damage to a monster.
#pragma once

#include "hero/HeroShot.h"

class Bullet : public HeroShot {
  public:
    // The start point is the gun point in the world, the target the pointer
    // in the world; angle is the gun's.
    Bullet(Player* hero, double startX, double startY, double targetX, double targetY,
           double angle);
    const char* KindName() const override { return "Bullet"; }
};
