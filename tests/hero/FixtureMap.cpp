/*
 * Draws a test map as rows of characters, '.' for open and '#' for solid. The editing calls return
 * the map itself so that they chain, and take ranges inclusive at both ends that must lie inside
 * the grid.
 */
#include "tests/hero/FixtureMap.h"

FixtureMap::FixtureMap() : rows(kRows, std::string(kColumns, '.')) {
    rows[kFloorRow] = std::string(kColumns, '#');
}

FixtureMap& FixtureMap::Solid(int column, int fromRow, int toRow) {
    for (int row = fromRow; row <= toRow; ++row)
        rows[size_t(row)][size_t(column)] = '#';
    return *this;
}

FixtureMap& FixtureMap::Ceiling(int row, int fromColumn, int toColumn) {
    for (int column = fromColumn; column <= toColumn; ++column)
        rows[size_t(row)][size_t(column)] = '#';
    return *this;
}

// Rows below the floor are open from the start, so a gap leads straight down.
FixtureMap& FixtureMap::Gap(int fromColumn, int toColumn) {
    for (int column = fromColumn; column <= toColumn; ++column)
        rows[kFloorRow][size_t(column)] = '.';
    return *this;
}

FixtureLevel FixtureMap::Level() const {
    FixtureLevel level;
    level.collision = rows;
    return level;
}
