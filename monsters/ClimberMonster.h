// A climbing animal that moves up and down a fixed stretch of a column. It
// cannot be harmed: shots bounce off it back toward smaller x, and it only
// flinches. Touching it hurts.
#pragma once

#include "monsters/Monster.h"

class ClimberMonster : public Monster {
  public:
    enum State { Waiting = kWaiting, Climbing = kMoving, Flinching };

    // turnRow: the row where the climb turns about.
    ClimberMonster(int column, int row, int turnRow, Player* player);

    void OnHeroContact(int side) override;
    bool Update() override;
    const char* KindName() const override { return "ClimberMonster"; }
};
