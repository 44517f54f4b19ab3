// The maps of the hero's end-to-end tests: 40 x 16 cells with a floor along
// row 10, which the hero, starting at (220, 220), falls onto and then stands
// on at y = 228. Walls, ceilings and gaps are cut in as a test needs them.
#pragma once

#include <string>
#include <vector>

#include "tests/support/FixtureLevel.h"
#include "world/Tile.h"

class FixtureMap {
  public:
    static constexpr int kColumns = 40, kRows = 16, kFloorRow = 10;
    // Where the hero stands on the floor.
    static constexpr double kStandingY = kTileSize * kFloorRow - 1 - 71 - 20;

    FixtureMap();

    FixtureMap& Solid(int column, int fromRow, int toRow);
    FixtureMap& Ceiling(int row, int fromColumn, int toColumn);
    FixtureMap& Gap(int fromColumn, int toColumn);
    FixtureLevel Level() const;

  private:
    std::vector<std::string> rows;
};
