// One of the two pieces a splitting shot bursts into: 2 points of damage, on a
// line its creator gives.
#pragma once

#include "hero/HeroShot.h"

class Fragment : public HeroShot {
  public:
    // The direction's length only sets the line.
    Fragment(Player* hero, double fromX, double fromY, double directionX, double directionY,
             double gunAngle);
    const char* KindName() const override { return "Fragment"; }
};
