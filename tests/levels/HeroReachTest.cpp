#include <gtest/gtest.h>

#include <sstream>

#include "tests/levels/MapFixture.h"
#include "tools/levels/check/HeroMotion.h"
#include "tools/levels/check/HeroReach.h"
#include "world/Level.h"
#include "world/LevelReader.h"

namespace {

// A room 40 x 16 with the hero's start in it, its floor at row 10; the
// given cells are then set in it.
struct Room {
    std::vector<std::string> rows = std::vector<std::string>(16, std::string(40, '#'));

    Room() {
        for (int row = 1; row <= 9; ++row)
            Fill(1, 38, row, row, '.');
    }
    Room& Fill(int firstColumn, int lastColumn, int firstRow, int lastRow, char cell) {
        for (int row = firstRow; row <= lastRow; ++row) {
            for (int column = firstColumn; column <= lastColumn; ++column)
                rows[size_t(row)][size_t(column)] = cell;
        }
        return *this;
    }
};

class HeroReachTest : public ::testing::Test {
  protected:
    ~HeroReachTest() override { level.FreeGrids(); }

    void Load(const Room& room) {
        const Compiled compiled = CompileText(MapText(room.rows));
        ASSERT_TRUE(compiled.ok) << compiled.error;
        level.FreeGrids();
        std::istringstream file(compiled.level.FileText());
        std::vector<ImageRecord> images;
        ASSERT_TRUE(LevelReader(file, level).Read(images));
    }
    // Whether his box meets the cell in some move he can make.
    bool Reaches(const Room& room, int column, int row) {
        Load(room);
        HeroReach reach(level);
        reach.Search({Area{column * 32, row * 32, column * 32 + 32, row * 32 + 32}});
        EXPECT_TRUE(reach.StartsOnFloor());
        return reach.Touched(0);
    }

    Level level;
};

TEST_F(HeroReachTest, HeClimbsStepsUpToThreeTilesHigh) {
    for (int height = 1; height <= 4; ++height) {
        SCOPED_TRACE(height);
        const int top = 10 - height;
        EXPECT_EQ(Reaches(Room().Fill(20, 24, top, 9, '#'), 22, top - 1), height <= 3);
    }
}

TEST_F(HeroReachTest, ACeilingOverTheTakeOffCutsTheJumpShort) {
    EXPECT_FALSE(Reaches(Room().Fill(20, 24, 7, 9, '#').Fill(14, 19, 1, 5, '#'), 22, 6));
}

TEST_F(HeroReachTest, HeJumpsGapsOfUpToSevenTiles) {
    struct Case {
        int gap;
        bool crossed;
    };
    // His box overhangs both edges: a 7-tile gap is a jump of under 6.
    for (const Case c : {Case{3, true}, Case{7, true}, Case{8, false}}) {
        SCOPED_TRACE(c.gap);
        // The pit drops out of the bottom of the map.
        Room room;
        room.Fill(15, 14 + c.gap, 10, 15, '.');
        EXPECT_EQ(Reaches(room, 16 + c.gap, 9), c.crossed);
    }
}

TEST_F(HeroReachTest, TheRightEndIsReachedThroughAnOpening) {
    Load(Room());
    HeroReach walled(level);
    walled.Search({});
    EXPECT_FALSE(walled.ReachesRightEnd());

    Load(Room().Fill(39, 39, 7, 9, '.'));
    HeroReach open(level);
    open.Search({});
    EXPECT_TRUE(open.ReachesRightEnd());
    EXPECT_FALSE(open.ReachesGoal());
}

TEST_F(HeroReachTest, WithoutAFloorUnderHisStartHeFallsOutOfTheMap) {
    Load(Room().Fill(1, 38, 10, 15, '.'));
    HeroReach reach(level);
    reach.Search({});
    EXPECT_FALSE(reach.StartsOnFloor());
}

// A frame's walk is 3 pixels either way and a jump lifts his feet 105
// pixels: the maps' steps and gaps are drawn for these.
TEST_F(HeroReachTest, TheMovementModelMatchesTheGamesStep) {
    Load(Room());
    const HeroMotion motion(level);
    HeroBody hero;
    hero.SetLeft(400);
    hero.SetTop(10 * 32 - HeroBody::kBoxHeight - 1);
    hero.vy = 1;
    hero.airborne = false;

    HeroBody walker = hero;
    motion.Step(walker, 1, false);
    EXPECT_EQ(walker.Left(), 403);
    motion.Step(walker, -1, false);
    EXPECT_EQ(walker.Left(), 400);

    HeroBody jumper = hero;
    int highest = jumper.Bottom();
    Motion step = Motion::Moving;
    for (int frame = 0; frame < 200 && step != Motion::Landed; ++frame) {
        step = motion.Step(jumper, 0, frame == 0);
        highest = std::min(highest, jumper.Bottom());
    }
    EXPECT_EQ(hero.Bottom() - highest, 105);
    EXPECT_EQ(step, Motion::Landed);
    EXPECT_EQ(jumper.Bottom(), 10 * 32 - 1);
}

}  // namespace
