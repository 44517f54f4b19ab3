// The whole game played with a game controller alone: Start skips the intro,
// a stick takes the pointer to the menu's start item and the right shoulder
// chooses it; in play the d-pad and the left stick walk, A jumps, the right
// stick aims and the trigger fires; B leaves the game-over screen.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "app/Program.h"
#include "hero/Player.h"
#include "tests/hero/FixtureMap.h"
#include "tests/support/PlayFixture.h"
#include "world/ScreenState.h"

namespace {

// Frames of the script below.
constexpr int kStartChosen = 164;  // the pointer reached (750, 222) the frame before
constexpr int kWalkRight = 200, kWalkLeft = 260, kStandStill = 300, kJump = 320;
constexpr int kFire = 410, kDeath = 450, kLeaveGameOver = 800, kLast = 810;

const char* const kPadScript = R"(
0 pad START down
1 pad START up
1 axis RIGHTX 32767     # 6 pixels a frame from (0, 0): x 750 after frame 125
126 axis RIGHTX 0
126 axis LEFTY 32767    # y 222 after frame 162
163 axis LEFTY 0
164 pad RIGHTSHOULDER down
165 pad RIGHTSHOULDER up
200 pad DPRIGHT down
260 pad DPRIGHT up
260 axis LEFTX -32768
300 axis LEFTX 0
320 pad A down
321 pad A up
400 axis RIGHTX 23170   # up and to the right
400 axis RIGHTY -23170
410 axis TRIGGERRIGHT 32767
412 axis TRIGGERRIGHT 0
800 pad B down
801 pad B up
)";

int Bullets(const FrameRecord& frame) {
    int count = 0;
    for (const ObjectRecord& shot : frame.shots)
        count += shot.kind == "Bullet";
    return count;
}

TEST(PadReplayTest, AControllerAlonePlaysFromTheIntroIntoTheLevelAndBackToTheMenu) {
    PlayFixture data;
    data.WriteLevel("level01", FixtureMap().Level());
    PlayFixture::Options options;
    options.inspect = [](const FrameRecord& record, ProgramObjects& program) {
        if (record.frame == kDeath) {
            program.game.hero->health = 1;
            program.game.hero->TakeHit(4, 3.0f, 1, 0);
        }
    };
    const ReplayResult run = data.Run(kPadScript, kLast + 1, options);
    ASSERT_EQ(run.frames.size(), size_t(kLast + 1));
    const auto frame = [&](int k) -> const FrameRecord& { return run.frames.at(size_t(k)); };
    const auto hero = [&](int k) -> const HeroRecord& { return frame(k).hero.value(); };

    EXPECT_EQ(frame(0).screen, ScreenState::Menu) << "Start skips the intro";
    EXPECT_EQ(frame(kStartChosen - 1).screen, ScreenState::Menu);
    EXPECT_EQ(frame(kStartChosen).screen, ScreenState::Playing) << "the start item, chosen";

    EXPECT_GT(hero(kWalkLeft).x, hero(kWalkRight).x + 50) << "the d-pad walks right";
    EXPECT_LT(hero(kStandStill).x, hero(kWalkLeft).x - 50) << "the stick walks left";
    EXPECT_EQ(hero(kJump).x, hero(kStandStill + 5).x) << "at rest, he stands";
    EXPECT_FALSE(hero(kJump - 1).airborne);
    EXPECT_TRUE(hero(kJump).airborne) << "A jumps";
    EXPECT_LT(hero(kJump + 20).y, hero(kJump - 1).y - 30);

    EXPECT_EQ(Bullets(frame(kFire - 1)), 0);
    ASSERT_EQ(Bullets(frame(kFire)), 1) << "the trigger fires once";
    EXPECT_EQ(Bullets(frame(kFire + 5)), 1);
    const ObjectRecord& from = frame(kFire + 1).shots.front();
    const ObjectRecord& to = frame(kFire + 6).shots.front();
    const double dx = to.x - from.x, dy = to.y - from.y;
    EXPECT_GT(dx, 0);
    EXPECT_NEAR(dy / dx, -1, 0.01) << "it flies the way the stick points, up and to the right";

    EXPECT_EQ(frame(kLeaveGameOver - 1).screen, ScreenState::GameOver);
    EXPECT_EQ(frame(kLeaveGameOver).screen, ScreenState::Menu) << "B leaves the game-over screen";
    EXPECT_EQ(hero(kLeaveGameOver).health, 5) << "a fresh game";
}

}  // namespace
