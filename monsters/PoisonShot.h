// A poison puddle that a poison slime leaves where it stands. It does not
// move: it grows, lies for 2.5 seconds, fades and is gone. The hero's touch
// makes it lie at once, so an early touch cuts its growth short.
#pragma once

#include "monsters/MonsterShot.h"

class PoisonShot : public MonsterShot {
  public:
    enum State { Growing, Lying, Fading, Finished };

    PoisonShot(Player* hero, int atX, int atY);

    void HitHero() override;
    bool Update() override;
    const char* KindName() const override { return "PoisonShot"; }
};
