/*
 * Checks which cells of a small level count as solid, one cell at a time and over pixel spans
 * along a row or column. The fixture loads a grid of 4 columns and 6 rows of 32-pixel cells, and
 * the tests compare tables of queries with it. Spans include both ends and may run far outside the
 * grid.
 */
#include <gtest/gtest.h>

#include <climits>

#include "tests/world/LevelTest.h"

namespace {

// Columns 0 to 3; cell (3, 1) gets kind 3, which is not solid.
class CollisionQueryTest : public LevelTest {
  protected:
    CollisionQueryTest() {
        FixtureLevel fixture;
        fixture.collision = {
            "....",  //
            ".#=.",  //
            "..#.",  //
            "#...",  //
            "...#",  //
            ".#..",  //
        };
        EXPECT_TRUE(LoadFixture(fixture));
        level.Cell(3, 1).kind = 3;
    }
};

TEST_F(CollisionQueryTest, KindsOneAndTwoAreSolidAndCellsOutsideAreFree) {
    struct Case {
        int column, row;
        bool solid;
    };
    const Case cases[] = {{1, 1, true},   {2, 1, true},   {3, 1, false},
                          {0, 1, false},  {-1, 3, false}, {4, 4, false},
                          {0, -1, false}, {1, 6, false},  {INT_MIN, INT_MAX, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.column << ", " << c.row);
        EXPECT_EQ(level.IsSolid(c.column, c.row), c.solid);
    }
}

TEST_F(CollisionQueryTest, SolidInRowTestsEveryColumnTheSpanTouches) {
    struct Case {
        int row, x0, x1;
        bool solid;
    };
    // Pixels become columns by division by 32: 40 to 64 gives 1 to 2 and meets the solid cell (2,
    // 2), while 40 to 63 stays in column 1. The INT_MIN to INT_MAX span has to be cut to the grid.
    const Case cases[] = {
        {2, 40, 64, true},  // columns 1 and 2: the far edge on a boundary reaches column 2
        {2, 40, 63, false},    {5, 40, 64, true},
        {3, 40, 64, false},    {4, 40, 64, false},
        {1, 64, 64, true},    // kind 2
        {1, 96, 127, false},  // kind 3
        {3, -40, -1, true},   // -1 / 32 truncates to column 0
        {3, -100, -40, false}, {2, INT_MIN, INT_MAX, true},
        {4, 128, 4000, false},  // beyond the grid
        {-1, 0, 127, false},   {6, 0, 127, false},
        {2, 95, 40, false},  // an empty span
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "row " << c.row << ", x " << c.x0 << " to " << c.x1);
        EXPECT_EQ(level.SolidInRow(c.row, c.x0, c.x1), c.solid);
    }
}

TEST_F(CollisionQueryTest, SolidInColumnTestsEveryRowTheSpanTouches) {
    struct Case {
        int column, y0, y1;
        bool solid;
    };
    // Column 0 is solid at row 3 alone, which starts at y = 96, so a span ending at 95 misses it.
    // In column 3 the kind 3 cell of row 1 does not count, and the first solid one is row 4, from
    // 128 to 159.
    const Case cases[] = {
        {2, 0, 31, false},    {2, 0, 32, true},  // row 1, kind 2
        {2, 96, 1000, false}, {0, 64, 96, true},  {0, 64, 95, false},
        {3, 0, 127, false},   {3, 0, 159, true},  {0, INT_MIN, INT_MAX, true},
        {-1, 0, 191, false},  {4, 0, 191, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << "column " << c.column << ", y " << c.y0 << " to " << c.y1);
        EXPECT_EQ(level.SolidInColumn(c.column, c.y0, c.y1), c.solid);
    }
}

TEST_F(CollisionQueryTest, AnEmptyLevelHasNothingSolid) {
    level.Clear();
    EXPECT_FALSE(level.IsSolid(0, 0));
    // With no cells at all, even the widest span must find nothing.
    EXPECT_FALSE(level.SolidInRow(0, INT_MIN, INT_MAX));
    EXPECT_FALSE(level.SolidInColumn(0, INT_MIN, INT_MAX));
}

}  // namespace
