// The galloping beast.
#pragma once

#include "monsters/BeastMonster.h"

// Adds a constructor and a name; the base makes update and contact final.
class AcdcMonster : public BeastMonster {
  public:
    AcdcMonster(int column, int row, int turnColumn, Player* player);

    const char* KindName() const override { return "AcdcMonster"; }
};
