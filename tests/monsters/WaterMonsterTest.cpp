// The water monster's ambush scans and fall on small maps, the ones beyond
// the grid included.
#include <gtest/gtest.h>

#include "monsters/H2oMonster.h"
#include "tests/monsters/MonsterTest.h"

namespace {

class WaterMonsterTest : public MonsterTest {
  protected:
    // Column 2, row 2 of a 10 x 6 map: its box spans x 76..114, y 24..49, and
    // its side scans run down columns 1 and 4 from row 1. The hero stands
    // below it, his box (70..115, 120..191) across the line down its middle.
    void SetUp() override {
        hero.x = 60;
        hero.y = 100;
    }
};

TEST_F(WaterMonsterTest, AttacksOnlyWhenBothSideScansEndOnTheSameRow) {
    struct Case {
        const char* what;
        std::vector<std::string> map;
        bool attacks;
    };
    const Case cases[] = {
        {"one floor under both sides",
         {"..........", "..........", "..........", "..........", "..........", "##########"},
         true},
        {"a ledge higher up on the right side",
         {"..........", "..........", "..........", "....#.....", "..........", "##########"},
         false},
        {"no floor: both scans end at the grid's last row",
         {"..........", "..........", "..........", "..........", "..........", ".........."},
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        FixtureLevel fixture;
        fixture.collision = c.map;
        ASSERT_TRUE(LoadFixture(fixture));
        H2oMonster monster(2, 2, 4, &hero);
        RunUntil(1, [&] { return monster.Update(); });
        EXPECT_EQ(monster.state, c.attacks ? 4 : 1);
        level.Clear();
    }
}

TEST_F(WaterMonsterTest, OneThatFallsBelowTheGridIsRemoved) {
    FixtureLevel fixture;
    fixture.collision = {"..........", "..........", "..........",
                         "..........", "..........", ".........."};
    ASSERT_TRUE(LoadFixture(fixture));
    H2oMonster monster(2, 2, 4, &hero);
    const int frames = RunUntil(300, [&] { return !monster.Update(); });
    ASSERT_LT(frames, 300) << "still falling";
    EXPECT_EQ(monster.state, 5) << "dropping";
    EXPECT_GE(monster.Top(), 6 * 32);
    EXPECT_LT(monster.Top(), 6 * 32 + 32) << "removed as soon as it left the grid";
}

TEST_F(WaterMonsterTest, OnePlacedBeyondTheGridPatrolsWithoutAmbushing) {
    FixtureLevel fixture;
    fixture.collision = {"##########"};
    ASSERT_TRUE(LoadFixture(fixture));
    for (const auto& [column, row] : {std::pair{2, 20}, std::pair{-8, 0}, std::pair{40, 0}}) {
        SCOPED_TRACE(testing::Message() << column << ", " << row);
        H2oMonster monster(column, row, column + 2, &hero);
        hero.x = monster.x;
        hero.y = monster.y + 60;
        RunUntil(400, [&] {
            EXPECT_TRUE(monster.Update());
            EXPECT_NE(monster.state, 4);
            return false;
        });
    }
}

}  // namespace
