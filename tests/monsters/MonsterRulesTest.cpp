// The rules every monster kind shares: the hit test against the hero's shots,
// the tile probe, the patrol with its pauses and facing, and the random
// throw interval.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <set>

#include "monsters/AcdcMonster.h"
#include "monsters/ClimberMonster.h"
#include "monsters/H2oMonster.h"
#include "monsters/RandomRange.h"
#include "platform/hgeanim.h"
#include "tests/monsters/MonsterTest.h"

namespace {

class MonsterRulesTest : public MonsterTest {
  protected:
    // A monster whose current box is the 40x40 square at (320, 320).
    std::unique_ptr<Monster> Target() {
        auto monster = std::make_unique<AcdcMonster>(10, 10, 10, &hero);
        // Only the box of the state it is in is replaced, so the square holds as long as the tests
        // don't update the monster into another state. Tile 10 puts its corner at 10 * 32 = 320.
        monster->boxes[monster->state] = HitBox{0, 0, 40, 40, 128, 128};
        return monster;
    }
};

TEST_F(MonsterRulesTest, OnlyAStrictOverlapHits) {
    struct Case {
        const char* what;
        int left, top, width, height;
        bool hits;
    };
    // The target spans 320 to 360 on both axes. A shot 10 wide at 310 ends at 320 and only
    // touches; at 311 it ends at 321 and overlaps by one pixel. The case beside it overlaps in y
    // alone, so both axes have to be tested.
    const Case cases[] = {
        {"touching the left edge", 310, 330, 10, 10, false},
        {"one pixel over the left edge", 311, 330, 10, 10, true},
        {"touching the right edge", 360, 330, 10, 10, false},
        {"one pixel over the right edge", 359, 330, 10, 10, true},
        {"touching the top edge", 330, 310, 10, 10, false},
        {"one pixel over the top edge", 330, 311, 10, 10, true},
        {"touching the bottom edge", 330, 360, 10, 10, false},
        {"one pixel over the bottom edge", 330, 359, 10, 10, true},
        {"level with it but beside it", 400, 330, 10, 10, false},
        {"inside it", 330, 330, 10, 10, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::unique_ptr<Monster> monster = Target();
        TestShot shot(c.left, c.top, c.width, c.height);
        shots = {&shot};
        EXPECT_EQ(monster->HitByHeroShot(), c.hits);
        EXPECT_EQ(shot.state, c.hits ? 1 : 0);
        EXPECT_EQ(monster->lastHitDamage, c.hits ? 2 : 0);
        // The list holds the address of a shot local to this pass, so it is emptied before that
        // shot goes out of scope.
        shots.clear();
    }
}

// All three shots overlap the box. The harmless one is passed over without ending the search, and
// the first hurting one ends it, leaving the second untouched for a later call.
TEST_F(MonsterRulesTest, OnlyTheFirstHurtingShotInListOrderHits) {
    std::unique_ptr<Monster> monster = Target();
    TestShot harmless(330, 330, 10, 10, false);
    TestShot first(330, 330, 10, 10);
    TestShot second(335, 335, 10, 10);
    second.damage = 5;
    shots = {&harmless, &first, &second};

    EXPECT_TRUE(monster->HitByHeroShot());
    EXPECT_EQ(harmless.state, 0);
    EXPECT_EQ(first.state, 1);
    EXPECT_EQ(second.state, 0);
    EXPECT_EQ(monster->lastHitDamage, 2);

    // Next frame the first shot has gone; the second hits then.
    shots = {&harmless, &second};
    EXPECT_TRUE(monster->HitByHeroShot());
    EXPECT_EQ(second.state, 1);
    EXPECT_EQ(monster->lastHitDamage, 5);
    shots.clear();
}

TEST_F(MonsterRulesTest, TheClimberSendsAShotBackTowardSmallerXFromWhereItIs) {
    ClimberMonster climber(10, 10, 12, &hero);  // box from (421, 230) to (451, 290)
    TestShot shot(430, 250, 8, 8);
    // Values that differ from every expected result, so that each reset shows. The direction is
    // replaced, not mirrored: (3, -4) becomes (-9, 0).
    shot.dirX = 3;
    shot.dirY = -4;
    shot.travelled = 120;
    shot.startX = 100;
    shot.startY = 400;
    shots = {&shot};

    EXPECT_TRUE(climber.HitByHeroShot());
    EXPECT_EQ(shot.state, 0);  // no impact
    EXPECT_EQ(shot.dirX, -9);
    EXPECT_EQ(shot.dirY, 0);
    EXPECT_EQ(shot.travelled, 0);
    EXPECT_EQ(shot.startX, 430);
    EXPECT_EQ(shot.startY, 250);
    // The climber reports the hit but records no damage from it.
    EXPECT_EQ(climber.lastHitDamage, 0);
    shots.clear();
}

// The probe measures from the centre of the 64x64 frame and spans the box's
// width; cells outside the grid are free.
TEST_F(MonsterRulesTest, TheTileProbeFindsSolidCellsUnderTheBoxWidth) {
    FixtureLevel fixture;
    fixture.collision = {"..........", "..........", "..........", "..........",
                         "..........", "..........", "....#.....", ".........."};
    ASSERT_TRUE(LoadFixture(fixture));
    H2oMonster monster(2, 2, 2, &hero);  // box 38 wide

    struct Case {
        const char* what;
        int probeX, probeY;
        bool solid;
        int row;
    };
    // The only solid cell, column 4 of row 6, begins at x 128. Less half the frame, a probe at x
    // 122 starts at 122 - 32 = 90 and ends at 90 + 38 = 128, just in column 4; from 121 it ends at
    // 127, in column 3. Likewise y 224 gives (224 - 32) / 32 = row 6. Rows are not clamped to the
    // grid, and they truncate toward zero: (-200 - 32) / 32 = -7.25 gives -7.
    const Case cases[] = {
        {"the box's far edge on the solid cell's boundary", 122, 224, true, 6},
        {"one pixel short of it", 121, 224, false, 6},
        {"the row above", 122, 223, false, 5},
        {"past the solid cell", 192, 224, false, 6},
        {"left of the grid", -100, 224, false, 6},
        {"right of the grid", 400, 224, false, 6},
        {"below the grid", 122, 2000, false, 61},
        {"above the grid", 122, -200, false, -7},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A value no case expects, which proves that the row is written even when nothing solid is
        // found.
        int row = 99;
        EXPECT_EQ(monster.SolidInRow(c.probeX, c.probeY, row), c.solid);
        EXPECT_EQ(row, c.row);
    }
}

// One kind's patrol. The member pointer picks the axis it moves along, which lets one test body
// serve both kinds; the pause is in seconds, and the caller owns what make returns.
struct PatrolCase {
    const char* kind;
    std::function<Monster*(Player*)> make;
    double Monster::*position;
    float pause;
    bool flipsHorizontally;
};

// GoogleTest finds this overload by argument lookup and prints the kind in its messages instead of
// the struct's raw bytes.
void PrintTo(const PatrolCase& c, std::ostream* out) {
    *out << c.kind;
}

class PatrolTest : public MonsterRulesTest, public testing::WithParamInterface<PatrolCase> {};

// Out to the turn, a pause facing back, back to the start, a pause facing out.
TEST_P(PatrolTest, TurnsAtEachEndAfterAPause) {
    const PatrolCase& c = GetParam();
    std::unique_ptr<Monster> monster(c.make(&hero));
    Monster& m = *monster;
    const double start = m.*c.position;
    ASSERT_LT(start, m.turn);
    ASSERT_FALSE(m.direction);

    // State 1 is moving and 0 pausing; a false direction heads for the turn, a true one back to
    // the start. Tracking the extreme, not just the last position, also catches a step past the
    // turn that is corrected later.
    double furthest = start;
    RunUntil(300, [&] {
        m.Update();
        furthest = std::max(furthest, m.*c.position);
        return m.state == 0;
    });
    EXPECT_EQ(furthest, m.turn);
    EXPECT_TRUE(m.direction);

    const int pauseFrames = RunUntil(500, [&] {
        m.Update();
        EXPECT_EQ(m.*c.position, m.turn);
        return m.state == 1;
    });
    // Frames last 0.01 s, so the beast's 3 s come to about 300 frames and the climber's 2 s to
    // about 200.
    EXPECT_NEAR(pauseFrames, c.pause * 100, 1);
    bool flipX, flipY;
    // Heading back, the moving animation is mirrored along the patrol's own axis and not along the
    // other.
    m.animations[1]->GetFlip(&flipX, &flipY);
    EXPECT_EQ(flipX, c.flipsHorizontally);
    EXPECT_EQ(flipY, !c.flipsHorizontally);

    double nearest = m.turn;
    RunUntil(300, [&] {
        m.Update();
        nearest = std::min(nearest, m.*c.position);
        return m.state == 0;
    });
    EXPECT_EQ(nearest, start);
    EXPECT_FALSE(m.direction);
    RunUntil(500, [&] {
        m.Update();
        return m.state == 1;
    });
    // The pausing animation keeps the flip it was given for the pause just ended, so it can still
    // be read here: unmirrored, facing out again.
    m.animations[0]->GetFlip(&flipX, &flipY);
    EXPECT_FALSE(flipX);
    EXPECT_FALSE(flipY);
}

// The beast patrols x 64 to 128, the climber y 1024 to 1248. The kind also becomes part of the
// test's name, so it must be unique and free of spaces and punctuation.
INSTANTIATE_TEST_SUITE_P(
    Kinds, PatrolTest,
    testing::Values(PatrolCase{"beast", [](Player* hero) { return new AcdcMonster(2, 5, 4, hero); },
                               &Monster::x, 3, true},
                    PatrolCase{"climber",
                               [](Player* hero) { return new ClimberMonster(70, 32, 39, hero); },
                               &Monster::y, 2, false}),
    [](const testing::TestParamInfo<PatrolCase>& test) { return test.param.kind; });

TEST_F(MonsterRulesTest, AMonsterWhoseTurnIsItsStartTurnsAboutInPlace) {
    AcdcMonster monster(6, 5, 6, &hero);
    int pauses = 0;
    // Starts true so that the pause entered in the very first update is counted.
    bool wasMoving = true;
    std::set<bool> headings;
    RunUntil(1000, [&] {
        monster.Update();
        EXPECT_EQ(monster.x, 192);
        if (wasMoving && monster.state == 0) {
            ++pauses;
            headings.insert(monster.direction);
        }
        wasMoving = monster.state == 1;
        // Never stops early: all 1000 frames, 10 s, are played, which leaves room for the pauses
        // near 0, 3, 6 and 9 s but not for a fifth.
        return false;
    });
    EXPECT_EQ(pauses, 4);  // at 0.01 s and then every 3 s
    EXPECT_EQ(headings, (std::set<bool>{false, true}));
}

TEST_F(MonsterRulesTest, RandomRangeDrawsOneValueInARangePerCalendarSecond) {
    std::map<std::int64_t, double> bySecond;
    RunUntil(2000, [&] {
        const std::int64_t second = engine->Timer_GetCalendarTime();
        const double value = RandomRange(4, 6);
        EXPECT_GE(value, 4);
        EXPECT_LT(value, 7);
        EXPECT_EQ(RandomRange(4, 6), value);
        // emplace leaves an existing entry alone, so a later draw is compared with the first one
        // of its second.
        const auto [drawn, fresh] = bySecond.emplace(second, value);
        if (!fresh) {
            EXPECT_EQ(drawn->second, value) << "within second " << second;
        }
        return false;
    });
    std::set<double> values;
    for (const auto& [second, value] : bySecond)
        values.insert(value);
    // 2000 frames of 0.01 s cover 20 s. Different seconds may happen to draw equal values, so only
    // more than half need be distinct.
    EXPECT_GE(bySecond.size(), 20u);
    EXPECT_GT(values.size(), bySecond.size() / 2);
}

// The same seed gives the same draws on every machine.
TEST(SeededRandomTest, DrawsTheSameSequenceEverywhere) {
    SeededRandom generator(1);
    EXPECT_EQ(generator.Next(), 16838);
    EXPECT_EQ(generator.Next(), 5758);
    EXPECT_EQ(generator.Next(), 10113);
}

}  // namespace
