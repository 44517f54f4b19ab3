// The heart pickup and the goal, met by the hero in the real program.
#include "app/Program.h"
#include "hero/Player.h"
#include "tests/monsters/MonsterScenario.h"
#include "world/ScreenState.h"

namespace {

class PickupReplayTest : public MonsterScenario {};

// The heart of row 52 hangs with its touch box in cell (8, 16), the tile
// above its position, under the hero's starting point: he falls onto it.
TEST_F(PickupReplayTest, AHeartGivesOneHealthUpToSevenAndIsGoneTheFrameAfter) {
    constexpr PlacedObject kHeart{"HeartPickup", 8, 17};
    // The box top is one tile above the heart's position: 17 * 32 - 32 = 512, the top of row 16.
    constexpr int kBoxTop = kHeart.Y() - kTileSize;
    struct Case {
        int health, expected;
    };
    // One case gains a point; the other starts at the cap of 7 and must stay there, though the
    // heart is still used up.
    for (const Case& c : {Case{5, 6}, Case{7, 7}}) {
        SCOPED_TRACE(c.health);
        PlayFixture::Options options;
        options.keepPlaced = Placed(kHeart);
        options.inspect = [&](const FrameRecord& record, ProgramObjects& program) {
            if (record.frame == 0)
                program.game.hero->health = c.health;
        };
        const PlayRun run = Play(ScenarioMap(40, 24).Solid(0, 39, 19, 23), 150, options);
        // A missing heart ends the search too, so one that vanished without showing state 1 fails
        // the check below instead of running on to frame 150.
        const int taken = FirstFrame(run, 0, 150, [](const FrameRecord& frame) {
            const auto heart = Find(frame.monsters, "HeartPickup");
            return !heart || heart->state == 1;
        });
        // Also makes frame taken - 1 exist for the before-and-after health check.
        ASSERT_GT(taken, 0);
        const auto heart = Find(run.Frame(taken).monsters, "HeartPickup");
        ASSERT_TRUE(heart) << "still listed, and drawn, in the frame it is taken";
        EXPECT_EQ(run.Hero(taken).health, c.expected);
        EXPECT_EQ(run.Hero(taken - 1).health, c.health);
        EXPECT_EQ(HeroBottom(run.Hero(taken)), kBoxTop) << "stopped on its box";
        EXPECT_FALSE(Find(run.Frame(taken + 1).monsters, "HeartPickup"));
        // Long after the pickup the health is unchanged, so the heart counted once.
        EXPECT_EQ(run.Hero(150).health, c.expected);
    }
}

// The goal's box spans x 3744..3872 and y 128..188, above the floor of row
// 10: the hero walks under it and jumps into its underside.
TEST_F(PickupReplayTest, TouchingTheGoalWinsAtTheNextLanding) {
    constexpr PlacedObject kGoal{"ExitZone", 117, 4};
    constexpr int kBoxBottom = kGoal.Y() + 60;
    constexpr int kFloorRow = 10;
    Hands hands;
    bool jumped = false;
    PlayFixture::Options options;
    options.keepPlaced = Placed(kGoal);
    options.inspect = [&](const FrameRecord& record, ProgramObjects&) {
        hands.NextFrame();
        if (record.frame == PlayScript::RunFrame(60))
            hands.Hold(HGEK_RIGHT);
        // At x 3770, 26 pixels past the goal's left edge, he lets go of right and jumps. The
        // branch below runs from the next call on, so up is held from this call to the next, and
        // jumped keeps him from jumping again.
        if (!jumped && record.hero && record.hero->x >= kGoal.X() + 26) {
            hands.Release(HGEK_RIGHT);
            hands.Hold(HGEK_UP);
            jumped = true;
        } else if (jumped) {
            hands.Release(HGEK_UP);
        }
    };
    const int last = 1400;
    const PlayRun run = Play(ScenarioMap(130, 16).Solid(0, 129, kFloorRow, 15), last, options);

    const int touched = FirstFrame(run, 0, last, [](const FrameRecord& frame) {
        return frame.hero && frame.hero->landingCode == 9;
    });
    ASSERT_GT(touched, 0) << "never touched the goal";
    // The box ends at 128 + 60 = 188, so his top is at 189.
    EXPECT_EQ(HeroTop(run.Hero(touched)), kBoxBottom + 1) << "stopped one pixel under its box";
    EXPECT_GE(run.Hero(touched).vy, 0) << "the goal's box stopped the rise";
    const int won = FirstFrame(run, touched, last, [](const FrameRecord& frame) {
        return frame.screen != ScreenState::Playing;
    });
    ASSERT_GT(won, touched) << "not won";
    EXPECT_EQ(run.Frame(won).screen, ScreenState::Won);
    EXPECT_EQ(HeroBottom(run.Hero(won)), kFloorRow * kTileSize - 1)
        << "won on landing on the floor";
    // Touching the goal must not win by itself: he is in the air in each frame from the touch up
    // to, but not including, the winning one.
    for (int frame = touched; frame < won; ++frame)
        ASSERT_TRUE(run.Hero(frame).airborne) << "frame " << frame;
}

}  // namespace
