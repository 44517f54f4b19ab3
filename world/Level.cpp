#include "world/Level.h"

#include <algorithm>

#include "hero/Player.h"
#include "monsters/Monster.h"
#include "platform/hgeanim.h"
#include "world/EngineReads.h"
#include "world/Tile.h"

namespace {
// The view is 32 x 16 tiles; a draw also visits five columns to its left and
// five rows above it, so that images larger than a tile reach in from there.
constexpr int kMargin = 5;
constexpr int kPlayAreaTop = 128;

struct Axis {
    int halfView;  // tiles
    int visited;   // cells visited per draw
};
constexpr Axis kColumns{16, 38};
constexpr Axis kRows{8, 22};

// The first cell visited: half a view and the margin before the hero's cell,
// held between the margin and the map's far end.
int StartCell(int heroCell, int mapCells, Axis axis) {
    const int start = heroCell - axis.halfView - kMargin;
    if (start < -kMargin)
        return -kMargin;
    if (start > mapCells - (axis.visited - 1))
        return mapCells - (axis.visited - 1);
    return start;
}

// The hero's pixel offset inside his tile, while the view scrolls along.
int Scroll(double heroPosition, int start, int mapCells, Axis axis) {
    if (heroPosition / kTileSize - axis.halfView > 0 && start < mapCells - (axis.visited - 1)) {
        return int(heroPosition) % kTileSize;
    }
    return 0;
}
}  // namespace

void Level::Update() {
    const float delta = FrameDelta();
    for (hgeAnimation* animation : tileAnimations)
        animation->Update(delta);

    // A monster that is done is deleted, and the one that moves into its place
    // is updated next.
    for (size_t itMonster = 0; itMonster < monsters.size();) {
        if (monsters[itMonster]->Update()) {
            ++itMonster;
        } else {
            delete monsters[itMonster];
            monsters.erase(monsters.begin() + std::ptrdiff_t(itMonster));
        }
    }
}

void Level::Draw(int group, int heroColumn, int heroRow) {
    if (group == 3) {
        for (Monster* monster : monsters)
            monster->Draw();
        return;
    }
    if (group != 0 && group != 1)
        return;

    const double heroX = hero ? hero->x : 0;
    const double heroY = hero ? hero->y : 0;
    const int startColumn = StartCell(heroColumn, width, kColumns);
    const int startRow = StartCell(heroRow, height, kRows);
    const int scrollX = Scroll(heroX, startColumn, width, kColumns);
    const int scrollY = Scroll(heroY, startRow, height, kRows);

    for (int layer = 2 * group; layer < 2 * group + 2; ++layer) {
        for (int column = startColumn; column < startColumn + kColumns.visited; ++column) {
            for (int row = startRow; row < startRow + kRows.visited; ++row) {
                if (!InGrid(column, row))
                    continue;
                const int tile = Tile(layer, column, row);
                if (tile < 1 || size_t(tile) > tileAnimations.size())
                    continue;
                tileAnimations[size_t(tile - 1)]->Render(
                    float(kTileSize * (column - startColumn - kMargin) - scrollX),
                    float(kTileSize * (row - startRow - kMargin) - scrollY + kPlayAreaTop));
            }
        }
    }
}

void Level::Clear() {
    FreeImages();
    for (Monster* monster : monsters)
        delete monster;
    monsters.clear();
    FreeGrids();
}

void Level::FreeImages() {
    for (AnimationSheet& image : images)
        image.FreeTexture();
    images.clear();
    imageCount = 0;
    for (hgeAnimation* animation : tileAnimations)
        delete animation;
    tileAnimations.clear();
}

void Level::FreeGrids() {
    for (std::vector<int>& layer : layers)
        std::vector<int>().swap(layer);
    std::vector<CollisionCell>().swap(collision);
    gridsAllocated = false;
    width = 0;
    height = 0;
}

bool Level::IsSolid(int column, int row) const {
    if (!InGrid(column, row))
        return false;
    const int kind = Cell(column, row).kind;
    return kind == 1 || kind == 2;
}

bool Level::SolidInRow(int row, int x0, int x1) const {
    // Cells outside the grid are free, so the span is cut to the grid.
    const int last = std::min(x1 / kTileSize, width - 1);
    for (int column = std::max(x0 / kTileSize, 0); column <= last; ++column) {
        if (IsSolid(column, row))
            return true;
    }
    return false;
}

bool Level::SolidInColumn(int column, int y0, int y1) const {
    const int last = std::min(y1 / kTileSize, height - 1);
    for (int row = std::max(y0 / kTileSize, 0); row <= last; ++row) {
        if (IsSolid(column, row))
            return true;
    }
    return false;
}
