// What the placed objects need of a map, and which of it a compiled map
// breaks. Each rule names the placement (numbered from 1 as in the table)
// and the tiles to fix.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "world/LevelReader.h"
#include "world/Tile.h"

class Level;

struct Problem {
    std::string subject;  // "placement 14 H2oMonster (42, 3)", "the hero's start", "the map"
    std::string text;     // what is wrong, naming the tiles
};

// Cells that must be solid, or must be open, whatever else the map holds.
struct Requirement {
    std::string subject;
    std::string what;  // "the ceiling it hangs from"
    bool solid;
    std::vector<std::pair<int, int>> cells;  // column, row
};

class LevelRules {
  public:
    static constexpr int kMinWidth = 124;
    static constexpr int kMinHeight = 45;
    // The hero's box at his start, (220, 220).
    static constexpr int kStartLeft = 230, kStartRight = 275, kStartTop = 240, kStartBottom = 311;
    // The goal's box.
    static constexpr int kGoalLeft = 117 * kTileSize, kGoalTop = 4 * kTileSize, kGoalWidth = 128,
                         kGoalHeight = 60;

    LevelRules(Level& map, const std::vector<ImageRecord>& mapImages);

    std::vector<Problem> Check() const;
    // Every fixed requirement of the placement table and the hero's start.
    static std::vector<Requirement> Requirements();

  private:
    void CheckSize(std::vector<Problem>& problems) const;
    void CheckRequirement(const Requirement& requirement, std::vector<Problem>& problems) const;
    void CheckHeartFloors(std::vector<Problem>& problems) const;
    void CheckDropShafts(std::vector<Problem>& problems) const;
    void CheckStartFloor(std::vector<Problem>& problems) const;
    void CheckShrine(std::vector<Problem>& problems) const;
    // The first solid row at or below the given one; -1 when there is none.
    int FirstSolidBelow(int column, int row) const;

    Level& level;  // only read
    const std::vector<ImageRecord>& images;
};

// "(45..47, 1), (50, 2)": cells grouped into runs along their rows, or
// along their columns, "(74, 29..38)", where that is shorter.
std::string CellList(std::vector<std::pair<int, int>> cells);
