// The hero's shot, the one his gun fires: 1 point of damage to a monster.
#pragma once

#include "hero/HeroShot.h"

class Bullet : public HeroShot {
  public:
    // The start point is the gun point in the world, the target the pointer
    // in the world; gunAngle is the gun's.
    Bullet(Player* hero, double fromX, double fromY, double targetX, double targetY,
           double gunAngle);
    const char* KindName() const override { return "Bullet"; }
};
