// The poison slime: while it patrols it stops every 4 to 7 seconds and leaves
// a poison puddle where it stands. Touching it hurts in every state, even when
// it lies flat.
#pragma once

#include "monsters/SlimeMonster.h"

class PojssonMonster : public SlimeMonster {
  public:
    PojssonMonster(int column, int row, int turnColumn, Player* player);

    void OnHeroContact(int side) override;
    const char* KindName() const override { return "PojssonMonster"; }

  private:
    // The throw: the countdown runs only while the slime moves.
    void EveryFrame(float now, float dt) override;
};
