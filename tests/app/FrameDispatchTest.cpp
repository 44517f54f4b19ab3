/*
 * Runs FrameStep one frame at a time on a test engine and checks which screen state follows,
 * together with the music and the level that go with it. The fixture builds the program inside a
 * temporary data folder, and StateAfterOneFrame sets the state and the space key, runs the frame
 * and returns the new state.
 */
#include <gtest/gtest.h>

#include "app/Program.h"
#include "assets/AssetManifest.h"
#include "platform/headless.h"
#include "tests/support/TempFolder.h"
#include "tests/support/TestEngine.h"
#include "tests/support/TestMedia.h"
#include "world/ScreenState.h"

namespace {

// The three screens in a data folder with every sound, driven one frame at a
// time.
class FrameDispatchTest : public ::testing::Test {
  protected:
    FrameDispatchTest() {
        // The files must exist before ProgramObjects is made, because the menu's sound bank opens
        // them in its constructor by paths relative to the working folder.
        for (const manifest::Sound& sound : manifest::kSounds) {
            folder.Write(std::string(sound.path), WavBytes(0.2));
        }
        program = std::make_unique<ProgramObjects>();
        program->menu.Init();
    }
    ~FrameDispatchTest() override {
        // As the program's shutdown does.
        program->game.UnloadLevel();
        program->menu.Shutdown();
        // Space is let go so that a held key cannot carry over into the next test.
        headless::SetKey(HGEK_SPACE, false);
    }

    // The state after one frame that starts in the given state.
    int StateAfterOneFrame(int state, bool spaceHeld) {
        program->menu.SetState(state);
        headless::SetKey(HGEK_SPACE, spaceHeld);
        engine.RunFrames(1, [&](int) {
            // The result is kept in the fixture so that a test can still read it after the frame
            // has run.
            quit = FrameStep(*program);
            return quit;
        });
        return program->menu.GetState();
    }

    // The order matters: inFolder needs the path of folder, and destruction in reverse order
    // releases the program while the engine still exists.
    TempFolder folder;
    WorkingFolder inFolder{folder.path()};
    TestEngine engine;
    std::unique_ptr<ProgramObjects> program;
    bool quit = false;
};

TEST_F(FrameDispatchTest, TheMenuConstructorStartsTheIntro) {
    EXPECT_EQ(program->menu.GetState(), ScreenState::Intro);
    EXPECT_FALSE(program->menu.sounds.menuLoopStream->isPlaying()) << "silent during the intro";
}

TEST_F(FrameDispatchTest, QuitEndsTheLoopInTheSameFrame) {
    EXPECT_EQ(StateAfterOneFrame(ScreenState::Quit, false), ScreenState::Quit);
    EXPECT_TRUE(quit);
    // The second run overwrites quit, which shows that the menu state keeps the loop going.
    EXPECT_EQ(StateAfterOneFrame(ScreenState::Menu, false), ScreenState::Menu);
    EXPECT_FALSE(quit);
}

TEST_F(FrameDispatchTest, NextLevelBecomesPlayingInTheSameFrame) {
    EXPECT_EQ(StateAfterOneFrame(ScreenState::NextLevel, false), ScreenState::Playing);
}

TEST_F(FrameDispatchTest, SpaceLeavesTheWinGameOverAndCreditsScreensOnlyWhileHeld) {
    for (int screen : {ScreenState::Won, ScreenState::GameOver, ScreenState::Credits}) {
        EXPECT_EQ(StateAfterOneFrame(screen, false), screen);
        EXPECT_EQ(StateAfterOneFrame(screen, true), ScreenState::Menu) << "from " << screen;
        EXPECT_TRUE(program->menu.sounds.menuLoopStream->isPlaying());
    }
}

TEST_F(FrameDispatchTest, LeavingTheCreditsSwapsTheMusic) {
    // Started by hand, since SetState starts only the menu music.
    program->menu.sounds.creditsStream->play();
    StateAfterOneFrame(ScreenState::Credits, true);
    EXPECT_FALSE(program->menu.sounds.creditsStream->isPlaying());
    EXPECT_TRUE(program->menu.sounds.menuLoopStream->isPlaying());
}

TEST_F(FrameDispatchTest, AWinOrAGameOverStartsAFreshGameInLevelOne) {
    // Loading another level first means that the name level01 below can only come from the
    // restart.
    program->game.LoadLevel("test02");
    StateAfterOneFrame(ScreenState::GameOver, true);
    EXPECT_TRUE(program->game.levelLoaded);
    EXPECT_EQ(program->game.levelName, "level01");
}

}  // namespace
