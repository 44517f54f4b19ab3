// The goal: an invisible box that blocks the hero like a monster's; touching
// it marks him so that his next landing wins the game.
#pragma once

#include "monsters/Monster.h"

class ExitZone : public Monster {
  public:
    ExitZone(int column, int row, Player* player);

    void OnHeroContact(int side) override;
    bool Update() override { return true; }
    const char* KindName() const override { return "ExitZone"; }
};
