// The world of one level: four drawn tile layers and a collision grid of
// 32x32-pixel cells, the level's tile images, and its monsters, heart pickups
// and goal.
#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <vector>

#include "assets/AnimationSheet.h"

class hgeAnimation;
class Monster;
class Player;

struct CollisionCell {
    int tag = 0;   // from the level file; no rule reads it
    int kind = 0;  // 0 free; 1 and 2 solid
};

class Level {
  public:
    // Limits no real map comes near (they are 128 x 48 tiles in 70 kB), so
    // that a damaged or hostile file is refused before it takes much memory:
    // the largest width or height a level file may give, in tiles, the most
    // cells of all, and the largest file read.
    static constexpr int kMaxMapTiles = 4096;
    static constexpr int kMaxMapCells = 1 << 20;
    static constexpr std::size_t kMaxFileBytes = std::size_t(64) << 20;

    Level() = default;
    Level(const Level&) = delete;
    Level& operator=(const Level&) = delete;

    // Reads "Levels\" + name + ".tuvilvl" and places the monsters (only when
    // the hero is set). False when the file cannot be read (missing, not a
    // regular file, a read error, larger than kMaxFileBytes), which leaves the
    // level untouched, or when it is malformed (it ends before its "?", a
    // record names a cell outside the map or a tile number above the image
    // count, an image has no frames or an empty frame, the size is negative,
    // above kMaxMapTiles or kMaxMapCells, or a number, a name or the image
    // list is longer than the reader takes), which leaves the grids and
    // images empty.
    bool Load(std::string name);
    // Tile animations, then every monster in list order.
    void Update();
    // Group 0: layers 0 and 1; group 1: layers 2 and 3; group 3: the monsters.
    void Draw(int group, int heroColumn, int heroRow);
    // Releases everything a load created.
    void Clear();
    // Parts of Clear that Load also needs.
    void FreeImages();
    void FreeGrids();

    // Collision queries. Cells outside the grid are free.
    bool IsSolid(int column, int row) const;
    // Any solid cell in the row from column x0 / kTileSize through x1 / kTileSize?
    bool SolidInRow(int row, int x0, int x1) const;
    // Any solid cell in the column from row y0 / kTileSize through y1 / kTileSize?
    bool SolidInColumn(int column, int y0, int y1) const;
    bool InGrid(int column, int row) const {
        return column >= 0 && row >= 0 && column < width && row < height;
    }
    // Only for cells inside the grid.
    int& Tile(int layer, int column, int row) {
        return layers[size_t(layer)][size_t(column) * size_t(height) + size_t(row)];
    }
    CollisionCell& Cell(int column, int row) {
        return collision[size_t(column) * size_t(height) + size_t(row)];
    }
    const CollisionCell& Cell(int column, int row) const {
        return collision[size_t(column) * size_t(height) + size_t(row)];
    }

    int width = 0;
    int height = 0;
    int imageCount = 0;
    bool gridsAllocated = false;
    std::array<std::vector<int>, 4> layers;     // [column][row], column-major
    std::vector<CollisionCell> collision;       // [column][row], column-major
    Player* hero = nullptr;                     // not owned; set by the game before Load
    std::vector<Monster*> monsters;             // owned, in update and draw order
    std::vector<AnimationSheet> images;         // their textures are owned
    std::vector<hgeAnimation*> tileAnimations;  // owned, one per image
};
