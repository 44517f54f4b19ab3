// A fireball that a fire monster throws along its row. It flies level at
// 500 px/s until it meets a solid cell or a limit of the level, or the hero,
// bursts and is gone.
#pragma once

#include "monsters/MonsterShot.h"

class FireballShot : public MonsterShot {
  public:
    enum State { Flying, Bursting, Finished };

    FireballShot(Player* hero, int atX, int atY, bool towardRight);

    void HitHero() override;
    bool Update() override;
    const char* KindName() const override { return "FireballShot"; }

  private:
    void Fly(float dt);
    void Burst();
};
