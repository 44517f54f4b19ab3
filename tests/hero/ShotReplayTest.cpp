// The hero's gun and bullets played through the real program.
#include <gtest/gtest.h>

#include "tests/hero/FixtureMap.h"
#include "tests/support/PlayFixture.h"

namespace {

// The hero stands at (220, 228) from frame 30 of play on; the camera does not
// move, so his gun's pivot is at screen (255, 396) and a pointer level with
// it aims straight along the row at world y 268.
constexpr const char* kAimRight = "mouse 900 396";
constexpr const char* kAimLeft = "mouse 0 396";
constexpr double kGunPointRightX = 255 + 30;
constexpr double kShotY = 396 - 128;
constexpr int kRightWall = 35, kLeftWall = 2;

class ShotReplayTest : public ::testing::Test {
  protected:
    ShotReplayTest() {
        const FixtureMap map = FixtureMap().Solid(kRightWall, 0, 9).Solid(kLeftWall, 0, 9);
        data.WriteLevel("level01", map.Level());
    }

    PlayFixture data;
};

TEST_F(ShotReplayTest, ABulletFlies600PixelsASecondAndStopsOnePixelShortOfAWall) {
    const int fire = 60;
    const PlayRun run = data.Play(PlayScript().At(fire, kAimRight).At(fire, "tap LBUTTON"), 230);
    for (int frame = 0; frame < fire; ++frame)
        ASSERT_TRUE(run.Frame(frame).shots.empty()) << "the click on start fired, frame " << frame;

    const FrameRecord& fired = run.Frame(fire);
    ASSERT_EQ(fired.shots.size(), 1u);
    EXPECT_EQ(fired.shots[0].kind, "Bullet");
    EXPECT_EQ(fired.sounds, std::vector<std::string>{"Audio\\fire_weapon2.wav"});
    // Moved once already in the frame it was fired.
    EXPECT_NEAR(fired.shots[0].x, kGunPointRightX + 6, 1e-3);
    const ObjectRecord& secondLater = run.Frame(fire + 99).shots.at(0);
    EXPECT_NEAR(secondLater.x, kGunPointRightX + 600, 1e-3) << "100 frames of flight";
    EXPECT_EQ(secondLater.y, kShotY);

    int impact = -1;
    for (int frame = fire + 100; frame <= 215 && impact < 0; ++frame) {
        if (run.Frame(frame).shots.at(0).state == 1)
            impact = frame;
    }
    ASSERT_GT(impact, 0) << "never struck the wall";
    const ObjectRecord& puff = run.Frame(impact).shots[0];
    EXPECT_EQ(int(puff.x + 1) + 8, kTileSize * kRightWall - 1) << "the flight box's right edge";
    EXPECT_EQ(puff.y, kShotY);
    // The puff runs at 30 frames per second: its last frame, 0.1 s after the
    // impact, ends the bullet.
    EXPECT_EQ(run.Frame(impact + 9).shots.size(), 1u);
    EXPECT_TRUE(run.Frame(impact + 10).shots.empty());
}

TEST_F(ShotReplayTest, EachPressFiresOneBulletHoweverLongItIsHeld) {
    const int press = 60, letGo = 90, pressAgain = 92;
    const PlayScript script = PlayScript()
                                  .At(press, kAimRight)
                                  .At(press, "down LBUTTON")
                                  .At(letGo, "up LBUTTON")
                                  .At(pressAgain, "down LBUTTON");
    const PlayRun run = data.Play(script, pressAgain);
    EXPECT_EQ(run.Frame(letGo - 1).shots.size(), 1u);
    EXPECT_EQ(run.Frame(pressAgain).shots.size(), 2u);
}

// The second of three bullets strikes the near wall on the left and finishes
// first: the two others stay in their order and both go on flying in the
// frame it is taken out.
TEST_F(ShotReplayTest, AFinishedBulletLeavesTheOthersInOrderAndFlying) {
    const int first = 60, second = 62, third = 64, last = 150;
    const PlayScript script = PlayScript()
                                  .At(first, kAimRight)
                                  .At(first, "tap LBUTTON")
                                  .At(second, kAimLeft)
                                  .At(second, "tap LBUTTON")
                                  .At(third, kAimRight)
                                  .At(third, "tap LBUTTON");
    const PlayRun run = data.Play(script, last);
    int removed = -1;
    for (int frame = third + 1; frame <= last && removed < 0; ++frame) {
        if (run.Frame(frame).shots.size() < 3)
            removed = frame;
    }
    ASSERT_GT(removed, 0);
    const std::vector<ObjectRecord>& before = run.Frame(removed - 1).shots;
    const std::vector<ObjectRecord>& after = run.Frame(removed).shots;
    ASSERT_EQ(before.size(), 3u);
    ASSERT_EQ(after.size(), 2u);
    EXPECT_EQ(before[1].state, 1) << "the left one, in its puff";
    EXPECT_EQ(int(before[1].x + 1), kTileSize * (kLeftWall + 1) + 1)
        << "the flight box's left edge";
    EXPECT_NEAR(after[0].x, before[0].x + 6, 1e-3);
    EXPECT_NEAR(after[1].x, before[2].x + 6, 1e-3) << "the third moved on in the same frame";
}

}  // namespace
