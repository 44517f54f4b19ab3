// The game object in the real program: Escape to the menu and back, the
// level music, and a level file that is missing.
#include <gtest/gtest.h>

#include <algorithm>

#include "tests/hero/FixtureMap.h"
#include "tests/support/PlayFixture.h"
#include "world/ScreenState.h"

namespace {

constexpr const char* kLevelMusic = "Audio\\level1_loop.ogg";
constexpr const char* kAmbience = "Audio\\bakgrundsljud.ogg";

bool Started(const FrameRecord& frame, const std::string& sound) {
    return std::find(frame.sounds.begin(), frame.sounds.end(), sound) != frame.sounds.end();
}

TEST(GameReplayTest, EscapeReturnsToTheMenuOnItsPressOnlyAndStartResumesPlayAsItWas) {
    PlayFixture data;
    data.WriteLevel("level01", FixtureMap().Level());
    // Walking right all along; Escape held from frame 60 until after the
    // resume at frame 80, then pressed again at frame 110.
    const PlayScript script = PlayScript()
                                  .At(30, "down RIGHT")
                                  .At(60, "down ESCAPE")
                                  .ClickStart(80)
                                  .At(100, "up ESCAPE")
                                  .At(110, "down ESCAPE");
    const PlayRun run = data.Play(script, 115);
    EXPECT_TRUE(Started(run.Frame(0), kLevelMusic));
    EXPECT_TRUE(Started(run.Frame(0), kAmbience));

    const HeroRecord& left = run.Hero(59);
    for (int frame = 60; frame < 80; ++frame) {
        ASSERT_EQ(run.Frame(frame).screen, ScreenState::Menu) << "frame " << frame;
        ASSERT_EQ(run.Hero(frame).x, left.x) << "frame " << frame;
        ASSERT_EQ(run.Hero(frame).y, left.y) << "frame " << frame;
    }
    EXPECT_EQ(run.Frame(80).level, "level01");
    EXPECT_EQ(run.Hero(80).x, left.x + 3) << "the walk goes on from where it was";
    EXPECT_TRUE(Started(run.Frame(80), kLevelMusic)) << "stopped by Escape, started again";
    EXPECT_TRUE(Started(run.Frame(80), kAmbience));
    EXPECT_TRUE(run.Frame(80).shots.empty()) << "the click on start that resumes fires nothing";
    for (int frame = 80; frame < 110; ++frame)
        ASSERT_EQ(run.Frame(frame).screen, ScreenState::Playing) << "frame " << frame;
    EXPECT_EQ(run.Frame(110).screen, ScreenState::Menu);
}

TEST(GameReplayTest, AMissingLevelFileIsReportedOnceAndPlayGoesOn) {
    PlayFixture data;
    const PlayRun run = data.Play(PlayScript().At(0, "down RIGHT"), 200);
    const std::vector<MessageRecord>& messages = run.result.frames.at(0).messages;
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].caption, "Error");
    EXPECT_EQ(messages[0].text, "Ajajaj, hittar inte leveln..");
    for (int frame = 0; frame <= 200; ++frame) {
        ASSERT_EQ(run.Frame(frame).screen, ScreenState::Playing) << "frame " << frame;
        ASSERT_EQ(run.Frame(frame).level, "level01") << "frame " << frame;
        ASSERT_TRUE(run.Frame(frame).messages.empty()) << "frame " << frame;
    }
    EXPECT_GT(run.Hero(200).x, run.Hero(0).x) << "the hero walks on";
}

}  // namespace
