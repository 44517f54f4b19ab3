// A bullet of 2 points of damage that nothing can halt.
#pragma once

#include "hero/HeroShot.h"

class HeavyBullet : public HeroShot {
  public:
    HeavyBullet(Player* hero, double fromX, double fromY, double targetX, double targetY,
                double gunAngle);
    void Halt() override {}
    const char* KindName() const override { return "HeavyBullet"; }
};
