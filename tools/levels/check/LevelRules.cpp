/*
 * Compares a map with what the placement table asks of it. Requirements turns each placement into
 * lists of cells that must be solid or open, without looking at a map, so the same lists can also
 * be printed as a drawing guide. Check tests those lists against the level and then runs the rules
 * that have to search the map: floors under hearts, drop shafts, the start's floor and the picture
 * at the goal. Every rule appends to one problem list and none stops the others, so a single run
 * reports them all. CellList puts the cells to fix into short text.
 */
#include "tools/levels/check/LevelRules.h"

#include <algorithm>

#include "tools/levels/check/Footprints.h"
#include "world/Level.h"
#include "world/Tile.h"

namespace {

// Numbers from 1, so index 13 reads "placement 14".
std::string Subject(size_t index) {
    const Placement& placement = kPlacements[index];
    return "placement " + std::to_string(index + 1) + " " + KindName(placement.kind) + " (" +
           std::to_string(placement.column) + ", " + std::to_string(placement.row) + ")";
}

// A placement without a turn patrols its own column only. The turn may lie on either side of the
// column, hence the min here and the max in PatrolEnd.
int PatrolStart(const Placement& placement) {
    return std::min(placement.column, placement.turn.value_or(placement.column));
}

int PatrolEnd(const Placement& placement) {
    return std::max(placement.column, placement.turn.value_or(placement.column));
}

// The columns the kind's boxes cover from the patrol's one end to the other.
std::pair<int, int> PatrolColumns(const Placement& placement) {
    const Footprint footprint = FootprintOf(placement.kind);
    // The right end is inclusive. A patrol from column 10 to 20 with a box from 5 to 40 covers
    // pixels 325 to 680, so columns 10 to 21.
    return {(kTileSize * PatrolStart(placement) + footprint.boxLeft) / kTileSize,
            (kTileSize * PatrolEnd(placement) + footprint.boxRight) / kTileSize};
}

// Both ends are inclusive, and a last before its first gives no cells. Negative rows and columns
// are cut off here, which callers that index a grid with the cells rely on; the far sides stay
// uncut because no map size is known.
std::vector<std::pair<int, int>> Rect(int firstColumn, int lastColumn, int firstRow, int lastRow) {
    std::vector<std::pair<int, int>> cells;
    for (int row = std::max(firstRow, 0); row <= lastRow; ++row) {
        for (int column = std::max(firstColumn, 0); column <= lastColumn; ++column)
            cells.emplace_back(column, row);
    }
    return cells;
}

void AddWalker(size_t index, std::vector<Requirement>& requirements) {
    const Placement& placement = kPlacements[index];
    const auto [first, last] = PatrolColumns(placement);
    // Rounds up to whole rows: a headroom of 32 needs one row, 33 needs two. With 0 the rectangle
    // below ends before it starts and asks for nothing.
    const int rowsAbove = (FootprintOf(placement.kind).headroom + kTileSize - 1) / kTileSize;
    requirements.push_back({Subject(index), "the floor under its patrol", true,
                            Rect(first, last, placement.row, placement.row)});
    requirements.push_back({Subject(index), "room for its picture above the floor", false,
                            Rect(first, last, placement.row - rowsAbove, placement.row - 1)});
}

// Its box's top lies 8 pixels inside row r - 2, its picture reaches into row r.
void AddWaterMonster(size_t index, std::vector<Requirement>& requirements) {
    const Placement& placement = kPlacements[index];
    const auto [first, last] = PatrolColumns(placement);
    // For a placement in row 3 the ceiling is row 1 and the open air is rows 2 and 3.
    requirements.push_back({Subject(index), "the ceiling it hangs from", true,
                            Rect(first, last, placement.row - 2, placement.row - 2)});
    requirements.push_back({Subject(index), "open air for its body", false,
                            Rect(first, last, placement.row - 1, placement.row)});
}

// Its box spans y - 90 to y - 30 while y runs between the row and the turn,
// and reaches 4 pixels into the column it clings to.
void AddClimber(size_t index, std::vector<Requirement>& requirements) {
    const Placement& placement = kPlacements[index];
    const int top = std::min(placement.row, placement.turn.value_or(placement.row));
    const int bottom = std::max(placement.row, placement.turn.value_or(placement.row));
    // With row 10 and turn 14 the box runs from pixel 320 - 90 = 230 to 448 - 30 = 418, so rows 7
    // to 13. Near the map's top the result can be negative, which Rect cuts off.
    const int firstRow = (kTileSize * top - 90) / kTileSize;
    const int lastRow = (kTileSize * bottom - 30) / kTileSize;
    const int wall = placement.column + 4;
    requirements.push_back(
        {Subject(index), "the wall it climbs", true, Rect(wall, wall, firstRow, lastRow)});
    // Only the column next to the wall is asked to be open, over the same rows as the wall.
    requirements.push_back({Subject(index), "open air in front of the wall", false,
                            Rect(wall - 1, wall - 1, firstRow, lastRow)});
}

void AddHeart(size_t index, std::vector<Requirement>& requirements) {
    const Placement& placement = kPlacements[index];
    // The upper cell holds the touch box, the lower one is the placement's own row.
    requirements.push_back(
        {Subject(index), "open cells for its picture and touch box", false,
         Rect(placement.column, placement.column, placement.row - 1, placement.row)});
}

void AddGoal(size_t index, std::vector<Requirement>& requirements) {
    // The box comes from the constants of LevelRules; the placement gives only the name in the
    // report.
    const int first = LevelRules::kGoalLeft / kTileSize;
    // The right edge, pixel 3872, is the first of column 121, and that column counts too: 117 to
    // 121. Down, 128 to 188 gives rows 4 and 5, so the floor must fill row 6 under all five
    // columns.
    const int last = (LevelRules::kGoalLeft + LevelRules::kGoalWidth) / kTileSize;
    const int top = LevelRules::kGoalTop / kTileSize;
    const int bottom = (LevelRules::kGoalTop + LevelRules::kGoalHeight) / kTileSize;
    requirements.push_back(
        {Subject(index), "open cells for its box", false, Rect(first, last, top, bottom)});
    requirements.push_back(
        {Subject(index), "a floor to land on", true, Rect(first, last, bottom + 1, bottom + 1)});
}

}  // namespace

LevelRules::LevelRules(Level& map, const std::vector<ImageRecord>& mapImages)
    : level(map), images(mapImages) {}

std::vector<Requirement> LevelRules::Requirements() {
    std::vector<Requirement> requirements;
    for (size_t index = 0; index < kPlacements.size(); ++index) {
        // There is no default: a new kind needs its own case here, or its placements ask for
        // nothing.
        switch (kPlacements[index].kind) {
            case PlacedKind::AcdcMonster:
            case PlacedKind::TowerMonster:
            case PlacedKind::PojssonMonster:
            case PlacedKind::BounceMonster:
            case PlacedKind::TerrenceMonster:
                AddWalker(index, requirements);
                break;
            case PlacedKind::H2oMonster:
                AddWaterMonster(index, requirements);
                break;
            case PlacedKind::ClimberMonster:
                AddClimber(index, requirements);
                break;
            case PlacedKind::HeartPickup:
                AddHeart(index, requirements);
                break;
            case PlacedKind::ExitZone:
                AddGoal(index, requirements);
                break;
        }
    }
    // The start box covers columns 7 to 8 and rows 7 to 9.
    requirements.push_back({"the hero's start", "open cells for his box", false,
                            Rect(kStartLeft / kTileSize, kStartRight / kTileSize,
                                 kStartTop / kTileSize, kStartBottom / kTileSize)});
    return requirements;
}

std::vector<Problem> LevelRules::Check() const {
    std::vector<Problem> problems;
    CheckSize(problems);
    // Runs even when the size is too small, since cells beyond the map simply read as open.
    for (const Requirement& requirement : Requirements())
        CheckRequirement(requirement, problems);
    CheckHeartFloors(problems);
    CheckDropShafts(problems);
    CheckStartFloor(problems);
    CheckShrine(problems);
    return problems;
}

void LevelRules::CheckSize(std::vector<Problem>& problems) const {
    if (level.width < kMinWidth || level.height < kMinHeight) {
        problems.push_back(
            {"the map", "is " + std::to_string(level.width) + " x " + std::to_string(level.height) +
                            " tiles; the placements need at least " + std::to_string(kMinWidth) +
                            " x " + std::to_string(kMinHeight)});
    }
}

void LevelRules::CheckRequirement(const Requirement& requirement,
                                  std::vector<Problem>& problems) const {
    std::vector<std::pair<int, int>> wrong;
    for (const auto& [column, row] : requirement.cells) {
        // Cells outside the map are open to every query of the game.
        const bool solid = level.IsSolid(column, row);
        // A cell outside the map therefore breaks a need for solid ground but meets a need for
        // open air.
        if (solid != requirement.solid)
            wrong.emplace_back(column, row);
    }
    // One problem for the whole requirement, naming all its wrong cells together.
    if (!wrong.empty()) {
        problems.push_back({requirement.subject, requirement.what + " must be " +
                                                     (requirement.solid ? "solid" : "open") +
                                                     "; fix " + CellList(wrong)});
    }
}

void LevelRules::CheckHeartFloors(std::vector<Problem>& problems) const {
    for (size_t index = 0; index < kPlacements.size(); ++index) {
        const Placement& heart = kPlacements[index];
        if (heart.kind != PlacedKind::HeartPickup)
            continue;
        // The heart's own row must be open by AddHeart, so the floor may be in either of the next
        // two: for row 5, row 6 or 7. The advice names the nearer one.
        const int below = heart.row + 1;
        const bool floor =
            level.IsSolid(heart.column, below) || level.IsSolid(heart.column, below + 1);
        if (!floor) {
            problems.push_back({Subject(index), "needs a floor at row " + std::to_string(below) +
                                                    " or " + std::to_string(below + 1) + "; fix " +
                                                    CellList({{heart.column, below}})});
        }
    }
}

// Where the hero passes below, the monster drops when its two side scans,
// from the row of its box's bottom down, meet ground in the same row; the
// drop itself falls down the columns between them.
void LevelRules::CheckDropShafts(std::vector<Problem>& problems) const {
    for (size_t index = 0; index < kPlacements.size(); ++index) {
        const Placement& monster = kPlacements[index];
        if (monster.kind != PlacedKind::H2oMonster)
            continue;
        // The row above the placement's, the first of the two that AddWaterMonster wants open.
        const int startRow = monster.row - 1;
        std::vector<int> floors;
        // Four columns: the outer two are the side scans, the inner two the shaft. A monster in
        // column 42 looks at 41 to 44.
        for (int column = monster.column - 1; column <= monster.column + 2; ++column)
            floors.push_back(FirstSolidBelow(column, startRow));
        // The lowest floor is taken as the right one, so higher ground counts as the obstacle.
        // Floors of 10, 10, 8, 10 under columns 41 to 44 report (43, 8).
        const int deepest = *std::max_element(floors.begin(), floors.end());
        std::vector<std::pair<int, int>> wrong;
        for (size_t i = 0; i < floors.size(); ++i) {
            // FirstSolidBelow gives -1 for a column without ground. If all four are so, they all
            // equal deepest, and only the second test catches them. Such a column is reported at
            // startRow, as it has no floor row to name.
            if (floors[i] != deepest || deepest < 0)
                wrong.emplace_back(monster.column - 1 + int(i), std::max(floors[i], startRow));
        }
        if (!wrong.empty()) {
            problems.push_back(
                {Subject(index),
                 "needs a drop shaft from row " + std::to_string(startRow) +
                     " onto one flat floor under columns " + std::to_string(monster.column - 1) +
                     ".." + std::to_string(monster.column + 2) + "; fix " + CellList(wrong)});
        }
    }
}

void LevelRules::CheckStartFloor(std::vector<Problem>& problems) const {
    const int firstColumn = kStartLeft / kTileSize;
    const int lastColumn = kStartRight / kTileSize;
    // 311 / 32 is row 9, so the search starts in row 10; the rows of the box itself are covered by
    // the start's requirement.
    const int belowBox = kStartBottom / kTileSize + 1;
    for (int column = firstColumn; column <= lastColumn; ++column) {
        // One column with ground is enough, at whatever depth.
        if (FirstSolidBelow(column, belowBox) >= 0)
            return;
    }
    problems.push_back({"the hero's start", "has no floor below him in columns " +
                                                std::to_string(firstColumn) + ".." +
                                                std::to_string(lastColumn) + " from row " +
                                                std::to_string(belowBox) + " down"});
}

// A picture in layers 1 to 3 must cover part of the goal's box.
void LevelRules::CheckShrine(std::vector<Problem>& problems) const {
    const int goalRight = kGoalLeft + kGoalWidth;
    const int goalBottom = kGoalTop + kGoalHeight;
    for (int layer = 1; layer < 4; ++layer) {
        // Scans the whole map, not just the goal's cells, because a picture reaches right and down
        // from its cell by its own size and may start well outside the box.
        for (int column = 0; column < level.width; ++column) {
            for (int row = 0; row < level.height; ++row) {
                const int tile = level.Tile(layer, column, row);
                // Tile numbers count the images from 1; a number outside 1 to images.size() has no
                // record to look up.
                if (tile < 1 || size_t(tile) > images.size())
                    continue;
                const ImageRecord& image = images[size_t(tile - 1)];
                const int left = column * kTileSize;
                const int top = row * kTileSize;
                // Touching edges do not count: a picture in column 116 that is 32 wide ends at
                // 3744, exactly the goal's left, and misses it; 33 wide would cover one pixel
                // column.
                if (left < goalRight && left + image.frameWidth > kGoalLeft && top < goalBottom &&
                    top + image.frameHeight > kGoalTop) {
                    return;
                }
            }
        }
    }
    problems.push_back({"the goal",
                        "is not marked: no picture in layers 1 to 3 covers its box, "
                        "columns 117..121, rows 4..5"});
}

int LevelRules::FirstSolidBelow(int column, int row) const {
    // A negative row starts at the top; a row below the map skips the loop and gives -1.
    for (int r = std::max(row, 0); r < level.height; ++r) {
        if (level.IsSolid(column, r))
            return r;
    }
    return -1;
}

namespace {

// Runs of cells next to each other along rows (across) or along columns.
std::string Runs(std::vector<std::pair<int, int>> cells, bool across) {
    // Sorted by the line the runs lie on, then along it.
    const auto line = [across](const std::pair<int, int>& cell) {
        return across ? cell.second : cell.first;
    };
    const auto along = [across](const std::pair<int, int>& cell) {
        return across ? cell.first : cell.second;
    };
    // The loop below compares neighbours in the list only, so cells of one run must stand side by
    // side in rising order.
    std::sort(cells.begin(), cells.end(), [&](const auto& a, const auto& b) {
        return line(a) != line(b) ? line(a) < line(b) : along(a) < along(b);
    });
    std::string list;
    for (size_t i = 0; i < cells.size();) {
        size_t end = i + 1;
        // A run goes on while the line stays the same and the position grows by exactly one.
        // Columns 4, 5, 6 and 8 of a row give the runs 4..6 and 8.
        while (end < cells.size() && line(cells[end]) == line(cells[i]) &&
               along(cells[end]) == along(cells[end - 1]) + 1) {
            ++end;
        }
        const std::string first = std::to_string(along(cells[i]));
        const std::string last = std::to_string(along(cells[end - 1]));
        const std::string run = end - i > 1 ? first + ".." + last : first;
        const std::string fixed = std::to_string(line(cells[i]));
        // The column is written first in both directions; only the place of the run changes.
        list +=
            (list.empty() ? "(" : ", (") + (across ? run + ", " + fixed : fixed + ", " + run) + ")";
        // The end is at least i + 1, so the loop moves on even for a single cell.
        i = end;
    }
    return list;
}

}  // namespace

// Each call of Runs sorts its own copy, so the cells may come in any order. A 1 x 3 column at (5,
// 2) reads "(5, 2), (5, 3), (5, 4)" across and "(5, 2..4)" down, and the shorter wins; on equal
// length the rows are kept.
std::string CellList(std::vector<std::pair<int, int>> cells) {
    const std::string across = Runs(cells, true);
    const std::string down = Runs(cells, false);
    return down.size() < across.size() ? down : across;
}
