// What each character of a map source's grid stands for. The author draws
// shapes with these; the compiler chooses the pictures.
#pragma once

#include <array>
#include <string>

enum class Cell {
    Air,
    Ground,      // earth or rock; its edges grow grass or moss
    LavaRock,    // ground with glowing lava cracks
    Platform,    // a stone slab
    Bridge,      // wooden planks
    Water,       // a pool: open to walk into, drawn in front
    Vine,        // hangs from the ground above
    Stalactite,  // hangs from the ground above
    Tuft,        // grass standing on the ground below
    Torch,       // burns on the backdrop
    Crystal,     // grows from the ground below or above
    Shrine,      // the goal's portal, standing on the ground below; this is
                 // its bottom-left cell and it spans 5 x 4 cells
};

struct LegendEntry {
    char symbol;
    Cell cell;
};

inline constexpr std::array<LegendEntry, 12> kLegend{{
    {'.', Cell::Air},
    {'#', Cell::Ground},
    {'L', Cell::LavaRock},
    {'=', Cell::Platform},
    {'-', Cell::Bridge},
    {'w', Cell::Water},
    {'v', Cell::Vine},
    {'Y', Cell::Stalactite},
    {'t', Cell::Tuft},
    {'i', Cell::Torch},
    {'*', Cell::Crystal},
    {'S', Cell::Shrine},
}};

inline bool CellFor(char symbol, Cell& cell) {
    for (const LegendEntry& entry : kLegend) {
        if (entry.symbol == symbol) {
            cell = entry.cell;
            return true;
        }
    }
    return false;
}

// "'.' '#' ..." for messages.
inline std::string LegendSymbols() {
    std::string symbols;
    for (const LegendEntry& entry : kLegend)
        symbols += std::string(symbols.empty() ? "" : " ") + entry.symbol;
    return symbols;
}
