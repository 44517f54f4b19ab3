// The tower: the galloping beast's creature in a tall costume.
#pragma once

#include "monsters/BeastMonster.h"

class TowerMonster : public BeastMonster {
  public:
    TowerMonster(int column, int row, int turnColumn, Player* player);

    const char* KindName() const override { return "TowerMonster"; }
};
