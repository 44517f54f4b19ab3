// The hero played through the real program: walking, falling, jumping and
// leaving the level on fixture maps.
#include <gtest/gtest.h>

#include <algorithm>

#include "tests/hero/FixtureMap.h"
#include "tests/support/PlayFixture.h"

namespace {

// With 32-pixel tiles this is y 320, so a hero at rest has his bottom at 319.
constexpr int kFloorTop = kTileSize * FixtureMap::kFloorRow;
// Speeds carry the float frame step's rounding.
constexpr double kSpeedTolerance = 1e-4;
// One frame of gravity.
constexpr double kGravityStep = 2000 * 0.01;

class HeroReplayTest : public ::testing::Test {
  protected:
    // The map is written under both names because the hero who leaves level01 on the right is
    // taken to test02, which must exist by then. The script's frames and lastPlayFrame are on the
    // same count that run.Frame and run.Hero are asked with.
    PlayRun Play(const FixtureMap& map, const PlayScript& script, int lastPlayFrame) {
        data.WriteLevel("level01", map.Level());
        data.WriteLevel("test02", map.Level());
        return data.Play(script, lastPlayFrame);
    }

    // The first frame of play from the given one on that passes the test; -1
    // when none does.
    template <typename Test>
    static int FirstFrame(const PlayRun& run, int from, int last, Test test) {
        // Both ends are included. Callers assert on the result before using it as an index,
        // because -1 would otherwise reach run.Frame.
        for (int frame = from; frame <= last; ++frame) {
            if (test(run.Frame(frame)))
                return frame;
        }
        return -1;
    }

    // Jumps are counted by their sound, which tells a new jump from a hero who is merely still in
    // the air.
    static int JumpsStarted(const FrameRecord& frame) {
        return int(std::count(frame.sounds.begin(), frame.sounds.end(), "Audio\\jump.ogg"));
    }

    PlayFixture data;
};

TEST_F(HeroReplayTest, FallsOntoTheFloorOnePixelAboveItAndStaysThere) {
    const PlayRun run = Play(FixtureMap(), PlayScript(), 150);
    const int landing = FirstFrame(run, 0, 150, [](const FrameRecord& frame) {
        return HeroBottom(*frame.hero) == kFloorTop - 1;
    });
    // Frame 0 is ruled out as well as -1, because the next check reads the frame before the
    // landing.
    ASSERT_GT(landing, 0) << "never landed";
    EXPECT_GT(run.Hero(landing - 1).vy, 100) << "still falling the frame before";
    // The landing speed of 1, then one frame of gravity.
    EXPECT_NEAR(run.Hero(landing).vy, 1 + kGravityStep, kSpeedTolerance);
    // The landing must hold to the end of the run: gravity adds speed each frame, but the hero may
    // neither sink, count as airborne nor leave his standing state.
    for (int frame = landing; frame <= 150; ++frame) {
        const HeroRecord& hero = run.Hero(frame);
        ASSERT_EQ(HeroBottom(hero), kFloorTop - 1) << "frame " << frame;
        ASSERT_FALSE(hero.airborne) << "frame " << frame;
        ASSERT_EQ(hero.state, 0) << "standing, frame " << frame;
    }
}

// The walls fill rows 6 to 9, from y 192 down to the floor at 320, so they cover the full height
// of the standing hero's box. The right one starts at x 640 and stops his right side at 639; the
// left one ends at 96 and stops his left side at 97.
TEST_F(HeroReplayTest, WallsStopTheWalkOnePixelShortAndKeepTheSpeed) {
    struct Case {
        const char* key;
        int wallColumn;
        double vx;
    };
    for (const Case& c : {Case{"RIGHT", 20, 300}, Case{"LEFT", 2, -300}}) {
        SCOPED_TRACE(c.key);
        // The key goes down at frame 30 and the hero covers 3 pixels a frame. The longer way, from
        // 275 to 639, takes about 122 frames, so he has long been at the wall by frame 199.
        const PlayRun run = Play(FixtureMap().Solid(c.wallColumn, 6, 9),
                                 PlayScript().At(30, std::string("down ") + c.key), 200);
        const HeroRecord& hero = run.Hero(200);
        if (c.vx > 0)
            EXPECT_EQ(HeroRight(hero), kTileSize * c.wallColumn - 1);
        else
            EXPECT_EQ(HeroLeft(hero), kTileSize * (c.wallColumn + 1) + 1);
        // The speed stays at its full value while the wall blocks the movement, so a check of vx
        // alone could not tell that he has stopped; the comparison of two positions below does
        // that.
        EXPECT_EQ(hero.vx, c.vx);
        EXPECT_EQ(hero.state, 1) << "running against the wall";
        EXPECT_EQ(run.Hero(199).x, hero.x) << "at rest";
    }
}

TEST_F(HeroReplayTest, HoldingBothArrowsStops) {
    const int both = 40, last = 50;
    const PlayRun run =
        Play(FixtureMap(), PlayScript().At(30, "down RIGHT").At(both, "down LEFT"), last);
    EXPECT_EQ(run.Hero(both - 1).vx, 300);
    EXPECT_EQ(run.Hero(both).vx, 0);
    // Comparing with the x of frame 40 itself shows that he stops in the frame of the second key,
    // without one more step.
    EXPECT_EQ(run.Hero(last).x, run.Hero(both).x);
    EXPECT_EQ(run.Hero(last).state, 0);
}

// A jump at 600 pixels a second under a gravity of 2000 lasts about 0.6 s, or 60 frames. Up stays
// down for 140, so the hero lands with the key held and has ample time to jump again if holding
// were enough.
TEST_F(HeroReplayTest, JumpsOnlyOnThePressOfUp) {
    // Up held from the first press through two landings, then pressed again.
    const int press = 60, letGo = 200, pressAgain = 210;
    const PlayScript script =
        PlayScript().At(press, "down UP").At(letGo, "up UP").At(pressAgain, "down UP");
    const PlayRun run = Play(FixtureMap(), script, 300);
    int jumps = 0;
    // The sum runs over all frames before the second press, so that one jump at frame 60 and none
    // during the hold is the only way to reach 1.
    for (int frame = 0; frame < pressAgain; ++frame)
        jumps += JumpsStarted(run.Frame(frame));
    EXPECT_EQ(jumps, 1);
    EXPECT_EQ(JumpsStarted(run.Frame(press)), 1);
    EXPECT_NEAR(run.Hero(press).vy, -600 + kGravityStep, kSpeedTolerance)
        << "the jump speed, then one frame of gravity";
    EXPECT_FALSE(run.Hero(letGo - 1).airborne) << "back on the floor, Up still held";
    EXPECT_EQ(JumpsStarted(run.Frame(pressAgain)), 1);
    EXPECT_TRUE(run.Hero(pressAgain).airborne);
}

// Row 6 ends at y 224, only 24 pixels above the standing hero's top at 248. He meets it a few
// frames after the jump, while still rising fast, and must stop with his top at 225.
TEST_F(HeroReplayTest, ACeilingStopsTheRiseAndGravityTakesOver) {
    const int ceilingRow = 6;
    const int jump = 60, last = 120;
    const PlayRun run =
        Play(FixtureMap().Ceiling(ceilingRow, 4, 12), PlayScript().At(jump, "tap UP"), last);
    // The search starts after the jump because the earlier fall onto the floor also has a positive
    // vy and would be found first.
    const int stopped = FirstFrame(run, jump + 1, last,
                                   [](const FrameRecord& frame) { return frame.hero->vy > 0; });
    ASSERT_GT(stopped, 0);
    EXPECT_EQ(HeroTop(run.Hero(stopped)), kTileSize * (ceilingRow + 1) + 1);
    EXPECT_NEAR(run.Hero(stopped).vy, kGravityStep, kSpeedTolerance)
        << "stopped, then one frame of gravity";
    EXPECT_LT(run.Hero(stopped - 1).vy, -400) << "still rising fast the frame before";
    for (int frame = jump; frame <= last; ++frame)
        ASSERT_GE(HeroTop(run.Hero(frame)), kTileSize * (ceilingRow + 1)) << "frame " << frame;
}

// The grid is 1280 pixels wide and the hero leaves once his right side passes 1270. From 275, at 3
// pixels a frame from frame 30 on, that takes about 332 frames, so the run of 400 leaves room for
// it.
TEST_F(HeroReplayTest, TheRightEndLoadsTest02InTheSameFrameWithoutTheShotsInFlight) {
    // A bullet fired back to the left is still flying when the hero leaves.
    const PlayScript script =
        PlayScript().At(30, "down RIGHT").At(300, "mouse 0 396").At(300, "tap LBUTTON");
    const PlayRun run = Play(FixtureMap(), script, 400);
    const int exit =
        FirstFrame(run, 0, 400, [](const FrameRecord& frame) { return frame.level == "test02"; });
    ASSERT_GT(exit, 0) << "never left level01";
    // The frame before the change must lie on the near side of the limit and within one 3-pixel
    // step of it. Together the two bounds pin down the exit to the exact frame.
    const HeroRecord& before = run.Hero(exit - 1);
    EXPECT_EQ(run.Frame(exit - 1).level, "level01");
    EXPECT_LE(HeroRight(before), kTileSize * FixtureMap::kColumns - 10);
    EXPECT_GT(HeroRight(before) + 3, kTileSize * FixtureMap::kColumns - 10) << "one step short";
    EXPECT_FALSE(run.Frame(exit - 1).shots.empty());

    EXPECT_EQ(run.Frame(exit).screen, 3);
    // Right is still held here, yet x is exactly 220: the record of the change shows the new hero
    // at his start, before any step of his own.
    EXPECT_EQ(run.Hero(exit).x, 220) << "a new hero";
    EXPECT_EQ(run.Hero(exit).y, 220);
    EXPECT_EQ(run.Hero(exit).health, 5);
    EXPECT_TRUE(run.Frame(exit).shots.empty());
}

// The grid ends at y 512. Sixty frames of 3 pixels move the hero's box from 230..275 to 410..455,
// wholly inside the gap from 384 to 511, so no floor edge catches him.
TEST_F(HeroReplayTest, APitDropsTheHeroBelowTheGridAndPutsHimBackOnItsBottomEdge) {
    const int gridBottom = kTileSize * FixtureMap::kRows;
    // Walking right until he stands over the gap of columns 12 to 15.
    const PlayScript script = PlayScript().At(0, "down RIGHT").At(60, "up RIGHT");
    const PlayRun run = Play(FixtureMap().Gap(12, 15), script, 300);
    const int putBack = FirstFrame(run, 0, 300, [&](const FrameRecord& frame) {
        return HeroBottom(*frame.hero) == gridBottom;
    });
    ASSERT_GT(putBack, 0) << "never put back";
    EXPECT_EQ(run.Hero(putBack).vy, 0);
    EXPECT_FALSE(run.Hero(putBack).airborne);
    // Together with the bound on the deepest point below, this places the turning point between
    // 612 and 640: he is not caught at the edge of the grid but well beneath it.
    EXPECT_GT(HeroBottom(run.Hero(putBack - 1)), gridBottom + 100) << "fell deep first";
    int deepest = 0;
    for (int frame = 0; frame <= 300; ++frame)
        deepest = std::max(deepest, HeroBottom(run.Hero(frame)));
    EXPECT_LE(deepest, gridBottom + 128);
    EXPECT_GT(HeroBottom(run.Hero(putBack + 30)), gridBottom) << "nothing holds him there";
    // A second search that finds nothing gives -1, which is less than putBack and fails the check
    // too.
    EXPECT_GT(
        FirstFrame(run, putBack + 1, 300,
                   [&](const FrameRecord& frame) { return HeroBottom(*frame.hero) == gridBottom; }),
        putBack)
        << "and he is put back again";
}

}  // namespace
