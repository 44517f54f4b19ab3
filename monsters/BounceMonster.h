// The bounce slime: standing, it hurts like the others; lying flat, it works
// as a trampoline that throws the hero high into the air. A water monster
// landing on a poison slime makes one, which starts with its transformation.
#pragma once

#include "monsters/SlimeMonster.h"

class BounceMonster : public SlimeMonster {
  public:
    enum OwnState { Thrown = GettingUp + 1, Transforming };

    BounceMonster(int column, int row, int turnColumn, Player* player);

    void OnHeroContact(int side) override;
    const char* KindName() const override { return "BounceMonster"; }

  private:
    void StepOwnState(float now) override;
};
