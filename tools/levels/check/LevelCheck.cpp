/*
 * Joins the two halves of the check for one loaded map: CheckLevel lists the broken rules of
 * LevelRules first, then what HeroReach finds out of the hero's reach. ReadLevelFile has to
 * succeed before, as it fills the level and the images the others work on. ReachMap runs the same
 * search without targets and draws its result as text.
 */
#include "tools/levels/check/LevelCheck.h"

#include <fstream>

#include "tools/levels/check/HeroReach.h"
#include "world/Level.h"
#include "world/Placements.h"
#include "world/Tile.h"

namespace {

struct Heart {
    // Index in kPlacements, kept because the list of hearts skips the other kinds.
    size_t placement;
    Area touchBox;  // the 32 x 32 square above its position
};

std::vector<Heart> Hearts() {
    std::vector<Heart> hearts;
    for (size_t index = 0; index < kPlacements.size(); ++index) {
        const Placement& placement = kPlacements[index];
        if (placement.kind == PlacedKind::HeartPickup) {
            const int x = placement.column * kTileSize;
            const int y = placement.row * kTileSize;
            // A heart at (10, 5) has x 320 and y 160, so its box spans 320 to 352 across and 128
            // to 160 down, the cell (10, 4).
            hearts.push_back({index, Area{x, y - kTileSize, x + kTileSize, y}});
        }
    }
    return hearts;
}

std::vector<Area> TouchBoxes(const std::vector<Heart>& hearts) {
    std::vector<Area> boxes;
    // Keeps the order of the hearts, so Touched(i) in CheckReach answers for hearts[i].
    for (const Heart& heart : hearts)
        boxes.push_back(heart.touchBox);
    return boxes;
}

void CheckReach(Level& level, std::vector<Problem>& problems) {
    HeroReach reach(level);
    const std::vector<Heart> hearts = Hearts();
    reach.Search(TouchBoxes(hearts));
    // Without a first floor the search explored no place, so further problems would only follow
    // from this one.
    if (!reach.StartsOnFloor()) {
        problems.push_back({"the hero's start", "he falls from (220, 220) and lands on no floor"});
        return;
    }
    if (!reach.ReachesGoal())
        problems.push_back({"the goal", "the hero cannot reach it from his start"});
    if (!reach.ReachesRightEnd()) {
        problems.push_back(
            {"the right end", "the hero cannot reach it from his start without passing the goal"});
    }
    for (size_t i = 0; i < hearts.size(); ++i) {
        if (!reach.Touched(i)) {
            const Placement& heart = kPlacements[hearts[i].placement];
            problems.push_back({"placement " + std::to_string(hearts[i].placement + 1) +
                                    " HeartPickup (" + std::to_string(heart.column) + ", " +
                                    std::to_string(heart.row) + ")",
                                "the hero cannot reach it"});
        }
    }
}

}  // namespace

bool ReadLevelFile(const std::string& path, Level& level, std::vector<ImageRecord>& images,
                   std::string& error) {
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        error = path + ": cannot be read";
        return false;
    }
    if (!LevelReader(file, level).Read(images)) {
        error = path + ": is not a level file the game can read";
        return false;
    }
    return true;
}

std::vector<Problem> CheckLevel(Level& level, const std::vector<ImageRecord>& images) {
    std::vector<Problem> problems = LevelRules(level, images).Check();
    CheckReach(level, problems);
    return problems;
}

std::string ReachMap(Level& level) {
    HeroReach reach(level);
    reach.Search({});
    const std::vector<Heart> hearts = Hearts();
    std::string map;
    for (int row = 0; row < level.height; ++row) {
        for (int column = 0; column < level.width; ++column) {
            char cell = level.IsSolid(column, row) ? '#' : '.';
            // Later marks overwrite earlier ones: a heart wins over the goal, the goal over
            // ground.
            if (reach.StandsOn(column, row))
                cell = '+';
            const Area& goal = HeroReach::kGoal;
            // Goes by the cell's top left corner, which gives columns 117 to 120 and rows 4 and 5.
            if (column * kTileSize >= goal.left && column * kTileSize < goal.right &&
                row * kTileSize >= goal.top && row * kTileSize < goal.bottom) {
                cell = 'G';
            }
            for (const Heart& heart : hearts) {
                // The box's bottom is the heart's own y, so the mark stands in the placement's
                // row, one below the touch box.
                if (heart.touchBox.left == column * kTileSize &&
                    heart.touchBox.bottom == row * kTileSize)
                    cell = 'h';
            }
            map += cell;
        }
        map += '\n';
    }
    return map;
}
