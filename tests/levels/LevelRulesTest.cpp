/*
 * Checks the level rules by breaking maps in memory and comparing the problems reported with the
 * expected wording. The first fixture reads the built level01 and demands that it starts with no
 * problem, so that whatever a test then finds comes from its own edit. The second fixture needs no
 * file: it fills a 40 x 20 map with default cells, and its tests look for single problems among
 * several. The last test feeds cells straight to CellList, which words groups of cells as ranges.
 */
#include <gtest/gtest.h>

#include "tools/levels/check/LevelCheck.h"
#include "world/Level.h"

namespace {

// Joins the problems into one text, a "subject: text" line for each. Comparing the whole text
// shows missing, extra and reworded problems at once, and an empty text means that no problem was
// found.
std::string Listed(const std::vector<Problem>& problems) {
    std::string list;
    for (const Problem& problem : problems)
        list += problem.subject + ": " + problem.text + "\n";
    return list;
}

// Each case breaks one thing in a map that keeps every rule, the first level.
class LevelRulesTest : public ::testing::Test {
  protected:
    // A fatal failure in here keeps the test body from running, so no case works on a level that
    // was not read or was already at fault. TearDown still runs after such a failure.
    void SetUp() override {
        std::string error;
        ASSERT_TRUE(ReadLevelFile(std::string(ROZ_DATA_DIR) + "/Levels/level01.tuvilvl", level,
                                  images, error))
            << error;
        ASSERT_EQ(Listed(LevelRules(level, images).Check()), "");
    }
    void TearDown() override { level.FreeGrids(); }

    // Changes the kind alone and leaves the cell's other values as the file set them. The edit
    // lives in memory, so the file on disk stays as it was.
    void SetKind(int column, int row, int kind) { level.Cell(column, row).kind = kind; }

    Level level;
    std::vector<ImageRecord> images;
};

// The cases share one level: each writes its cells, checks, and puts the old kinds back before the
// next one starts.
TEST_F(LevelRulesTest, EachBrokenRuleNamesItsPlacementAndTheTile) {
    struct Cell {
        int column, row, kind;
    };
    struct Case {
        std::vector<Cell> cells;
        std::string subject;
        std::string text;
    };
    // Cells are column, row and the new kind. The first case sets (50, 11) to 0 under the patrol
    // of the monster placed at (47, 11), so the problem names the placement and the tile to fix,
    // which are different cells. Two broken neighbours, (38, 5) and (39, 5), come back as the one
    // range 38..39. The pickup at (3, 4) may have its floor at row 5 or 6, so that case has to
    // clear both.
    const Case cases[] = {
        {{{50, 11, 0}},
         "placement 1 AcdcMonster (47, 11)",
         "the floor under its patrol must be solid; fix (50, 11)"},
        {{{38, 5, 1}, {39, 5, 1}},
         "placement 43 TowerMonster (35, 7)",
         "room for its picture above the floor must be open; fix (38..39, 5)"},
        {{{45, 1, 0}},
         "placement 14 H2oMonster (42, 3)",
         "the ceiling it hangs from must be solid; fix (45, 1)"},
        {{{66, 9, 1}},
         "placement 18 H2oMonster (62, 10)",
         "open air for its body must be open; fix (66, 9)"},
        {{{61, 11, 2}},
         "placement 18 H2oMonster (62, 10)",
         "needs a drop shaft from row 9 onto one flat floor under columns 61..64; fix (61, 11)"},
        {{{54, 5, 0}},
         "placement 13 ClimberMonster (50, 4)",
         "the wall it climbs must be solid; fix (54, 5)"},
        {{{53, 5, 1}},
         "placement 13 ClimberMonster (50, 4)",
         "open air in front of the wall must be open; fix (53, 5)"},
        {{{8, 17, 1}},
         "placement 52 HeartPickup (8, 17)",
         "open cells for its picture and touch box must be open; fix (8, 17)"},
        {{{3, 5, 0}, {3, 6, 0}},
         "placement 49 HeartPickup (3, 4)",
         "needs a floor at row 5 or 6; fix (3, 5)"},
        {{{119, 4, 1}},
         "placement 51 ExitZone (117, 4)",
         "open cells for its box must be open; fix (119, 4)"},
        {{{120, 6, 0}},
         "placement 51 ExitZone (117, 4)",
         "a floor to land on must be solid; fix (120, 6)"},
        {{{7, 8, 1}}, "the hero's start", "open cells for his box must be open; fix (7, 8)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.subject);
        // The old kinds are put back in the order they were saved, so a case must not list a cell
        // twice: the second entry would save the changed kind and restore that last.
        std::vector<Cell> before;
        for (const Cell& cell : c.cells) {
            before.push_back({cell.column, cell.row, level.Cell(cell.column, cell.row).kind});
            SetKind(cell.column, cell.row, cell.kind);
        }
        // The whole text must match, so a case also fails when its edit upsets a second rule.
        // EXPECT rather than ASSERT lets the loop go on to restore the cells after a mismatch.
        EXPECT_EQ(Listed(LevelRules(level, images).Check()), c.subject + ": " + c.text + "\n");
        for (const Cell& cell : before)
            SetKind(cell.column, cell.row, cell.kind);
    }
}

// Clears more than the goal's box of columns 117..121 and rows 4..5, so pictures placed beside the
// box that reach over it go as well. Layer 0 is left alone, since the rule counts layers 1 to 3.
TEST_F(LevelRulesTest, TheGoalMustBeMarked) {
    for (int layer = 1; layer < 4; ++layer) {
        for (int column = 110; column < level.width; ++column) {
            for (int row = 0; row < 8; ++row)
                level.Tile(layer, column, row) = 0;
        }
    }
    EXPECT_EQ(Listed(LevelRules(level, images).Check()),
              "the goal: is not marked: no picture in layers 1 to 3 covers its box, columns "
              "117..121, rows 4..5\n");
}

class EmptyLevelRulesTest : public ::testing::Test {
  protected:
    EmptyLevelRulesTest() {
        level.width = 40;
        level.height = 20;
        // The grids are sized by hand and must hold width * height entries, here 800, to agree
        // with the two lines above.
        level.collision.assign(40 * 20, CollisionCell{});
        for (std::vector<int>& layer : level.layers)
            layer.assign(40 * 20, 0);
    }
    // Searches the list instead of comparing it, because a bare map breaks other rules too. The
    // added newline makes the match run to the end of a problem's line, so a longer text that
    // merely begins the same way does not count.
    bool Reports(const std::string& problem) {
        return Listed(LevelRules(level, {}).Check()).find(problem + "\n") != std::string::npos;
    }
    Level level;
};

TEST_F(EmptyLevelRulesTest, ASmallMapIsTooSmallForThePlacements) {
    const std::vector<Problem> problems = LevelRules(level, {}).Check();
    ASSERT_FALSE(problems.empty());
    // The size problem has to come first in the list; others may follow it.
    EXPECT_EQ(problems.front().subject, "the map");
    EXPECT_EQ(problems.front().text, "is 40 x 20 tiles; the placements need at least 124 x 45");
}

TEST_F(EmptyLevelRulesTest, TheHeroNeedsAFloorSomewhereBelowHisStart) {
    const std::string noFloor =
        "the hero's start: has no floor below him in columns 7..8 from row 10 down";
    EXPECT_TRUE(Reports(noFloor));
    // Row 19 is the map's last row and column 8 is one of the two columns under the hero, so a
    // single cell of kind 2 at the very bottom is enough of a floor.
    level.Cell(8, 19).kind = 2;
    EXPECT_FALSE(Reports(noFloor));
}

TEST(CellListTest, GroupsRunsAlongRowsOrColumns) {
    // The input is out of order on purpose: 47, 45, 46 in row 1 must still join into 45..47, while
    // the lone cells in rows 2 and 3 stay apart.
    EXPECT_EQ(CellList({{47, 1}, {45, 1}, {46, 1}, {50, 2}, {45, 3}}),
              "(45..47, 1), (50, 2), (45, 3)");
    // Cells sharing a column join along the rows instead, and the gap between 31 and 38 starts a
    // new group.
    EXPECT_EQ(CellList({{74, 31}, {74, 29}, {74, 30}, {74, 38}}), "(74, 29..31), (74, 38)");
}

}  // namespace
