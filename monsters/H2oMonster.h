// A water blob that moves back and forth without falling and drops onto the
// hero when he passes below it. Where it lands it puts out a fire monster and
// turns a poison slime into a bounce slime. A shot kills it: it dies, falls,
// splashes and is gone.
#pragma once

#include <cstddef>

#include "monsters/Monster.h"

class H2oMonster : public Monster {
  public:
    H2oMonster(int column, int row, int turnColumn, Player* player);

    void OnHeroContact(int side) override;
    bool Update() override;
    const char* KindName() const override { return "H2oMonster"; }

  private:
    // Is the hero below, with both sides of the monster reaching the same
    // floor?
    bool HeroBelow() const;
    // The last free row of the downward scan in one column; whether the hero
    // was crossed on the way.
    int LastFreeRow(int column, bool& heroSeen) const;
    bool FreeForScan(int column, int row) const;
    // false once the monster has fallen below the grid.
    bool Fall();
    void Land(int solidRow);
    // Puts out the fires and transforms the poison slimes it lands on, having
    // come to rest on the given row of solid cells; true when a fire went out.
    bool SoakMonstersBelow(int landedRow);
    void TransformIntoBounce(std::size_t index);
};
