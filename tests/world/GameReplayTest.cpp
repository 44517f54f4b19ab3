// The game object in the real program: Escape to the menu and back, the
// level music, and a level file that is missing or cannot be read.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <optional>

#include "app/Program.h"
#include "hero/Player.h"
#include "monsters/Monster.h"
#include "tests/hero/FixtureMap.h"
#include "tests/support/DamagedFile.h"
#include "tests/support/PlayFixture.h"
#include "tests/support/TestMedia.h"
#include "world/ScreenState.h"

namespace {

// FrameRecord names sounds with a backslash, so comparisons need this exact form, though the tests
// write the files through path parts.
constexpr const char* kLevelMusic = "Audio\\level1_loop.ogg";
constexpr const char* kAmbience = "Audio\\bakgrundsljud.ogg";

bool Started(const FrameRecord& frame, const std::string& sound) {
    return std::find(frame.sounds.begin(), frame.sounds.end(), sound) != frame.sounds.end();
}

TEST(GameReplayTest, EscapeReturnsToTheMenuOnItsPressOnlyAndStartResumesPlayAsItWas) {
    PlayFixture data;
    data.WriteLevel("level01", FixtureMap().Level());
    // Walking right all along; Escape held from its first press until after
    // the resume, then pressed again.
    const int escape = 60, resume = 80, escapeAgain = 110;
    // RIGHT is never let go, so the hero would move in any frame the menu let him.
    const PlayScript script = PlayScript()
                                  .At(30, "down RIGHT")
                                  .At(escape, "down ESCAPE")
                                  .ClickStart(resume)
                                  .At(100, "up ESCAPE")
                                  .At(escapeAgain, "down ESCAPE");
    const PlayRun run = data.Play(script, 115);
    EXPECT_TRUE(Started(run.Frame(0), kLevelMusic));
    EXPECT_TRUE(Started(run.Frame(0), kAmbience));

    // The last frame of play is the measure, since the frame of the press already shows the menu
    // and must not move him.
    const HeroRecord& left = run.Hero(escape - 1);
    for (int frame = escape; frame < resume; ++frame) {
        ASSERT_EQ(run.Frame(frame).screen, ScreenState::Menu) << "frame " << frame;
        ASSERT_EQ(run.Hero(frame).x, left.x) << "frame " << frame;
        ASSERT_EQ(run.Hero(frame).y, left.y) << "frame " << frame;
    }
    EXPECT_EQ(run.Frame(resume).level, "level01");
    // The frame of the click is itself a frame of play and moves him one step of 3 pixels.
    EXPECT_EQ(run.Hero(resume).x, left.x + 3) << "the walk goes on from where it was";
    EXPECT_TRUE(Started(run.Frame(resume), kLevelMusic)) << "stopped by Escape, started again";
    EXPECT_TRUE(Started(run.Frame(resume), kAmbience));
    EXPECT_TRUE(run.Frame(resume).shots.empty()) << "the click on start that resumes fires nothing";
    // Escape stays down until frame 100, so a check for held instead of newly pressed would throw
    // the game back to the menu here.
    for (int frame = resume; frame < escapeAgain; ++frame)
        ASSERT_EQ(run.Frame(frame).screen, ScreenState::Playing) << "frame " << frame;
    EXPECT_EQ(run.Frame(escapeAgain).screen, ScreenState::Menu);
}

// Gives nothing when the sound has no stream in the frame. Callers turn that into -1, far from the
// positions expected here, so a missing stream fails the comparison.
std::optional<double> PositionOf(const FrameRecord& frame, const std::string& sound) {
    for (const StreamRecord& stream : frame.streams) {
        if (stream.name == sound)
            return stream.position;
    }
    return std::nullopt;
}

TEST(GameReplayTest, LeavingPlayAndResumingCarriesTheMusicOnFromWhereItStopped) {
    PlayFixture data;
    data.WriteLevel("level01", FixtureMap().Level());
    // Both sounds outlast the 3.1 seconds of play, so neither position wraps round within the run.
    std::ofstream(data.path() / "Audio" / "level1_loop.ogg") << WavBytes(10.0);
    std::ofstream(data.path() / "Audio" / "bakgrundsljud.ogg") << WavBytes(7.0);
    const int escape = 300, resume = 450, last = 460;
    // How far a stream started with play has played by a frame of play.
    const auto played = [](int frames) { return frames / 100.0; };
    const PlayScript script = PlayScript().At(escape, "tap ESCAPE").ClickStart(resume);
    const PlayRun run = data.Play(script, last);
    for (const char* sound : {kLevelMusic, kAmbience}) {
        SCOPED_TRACE(sound);
        EXPECT_NEAR(PositionOf(run.Frame(escape - 1), sound).value_or(-1), played(escape - 1),
                    1e-4);
        EXPECT_FALSE(PositionOf(run.Frame(escape), sound)) << "stopped by Escape";
        EXPECT_FALSE(PositionOf(run.Frame(resume - 1), sound));
        // The 150 frames in the menu add nothing: 2.99 seconds in the frame before the Escape,
        // 3.00 in the frame of the resume.
        EXPECT_NEAR(PositionOf(run.Frame(resume), sound).value_or(-1), played(escape), 1e-4)
            << "carries on from the frame of the Escape";
        // 300 + 460 - 450 = 310 frames of sound, so 3.10 seconds.
        EXPECT_NEAR(PositionOf(run.Frame(last), sound).value_or(-1), played(escape + last - resume),
                    1e-4);
    }
    // A menu stream still running would be a third entry here. The volumes below are read by place
    // in the list.
    const std::vector<StreamRecord>& resumed = run.Frame(resume).streams;
    ASSERT_EQ(resumed.size(), 2u) << "the menu music stopped";
    EXPECT_EQ(resumed[0].volume, 0.3f) << resumed[0].name;
    EXPECT_EQ(resumed[1].volume, 1.0f) << resumed[1].name;
}

// A level file missing, damaged or not a file at all, met at start-up
// (level01) or at the level change (test02): the message once, and play goes
// on in an empty level.
class BrokenLevelTest : public ::testing::TestWithParam<Damage> {
  protected:
    // Both levels start out whole; a test then damages one before it calls Play, so the other
    // loads normally.
    BrokenLevelTest() {
        data.WriteLevel("level01", FixtureMap().Level());
        data.WriteLevel("test02", FixtureMap().Level());
    }
    void Break(const std::string& name) const {
        DamageFile(data.path() / "Levels" / (name + ".tuvilvl"), GetParam());
    }
    // Play from the given frame on, in an empty level and without messages.
    static void ExpectPlayGoesOn(const PlayRun& run, int from, int last, const char* level) {
        // The first frame may hold the message that the caller has checked, so messages must be
        // absent from the next one on.
        for (int frame = from; frame <= last; ++frame) {
            ASSERT_EQ(run.Frame(frame).screen, ScreenState::Playing) << "frame " << frame;
            ASSERT_EQ(run.Frame(frame).level, level) << "frame " << frame;
            ASSERT_TRUE(run.Frame(frame).monsters.empty()) << "frame " << frame;
            if (frame > from) {
                ASSERT_TRUE(run.Frame(frame).messages.empty()) << "frame " << frame;
            }
        }
        EXPECT_GT(run.Hero(last).x, run.Hero(from).x) << "the hero walks on";
    }
    static void ExpectLevelMessage(const FrameRecord& frame) {
        ASSERT_EQ(frame.messages.size(), 1u) << "frame " << frame.frame;
        EXPECT_EQ(frame.messages[0].caption, "Error");
        EXPECT_EQ(frame.messages[0].text, "Ajajaj, hittar inte leveln..");
    }

    PlayFixture data;
};

TEST_P(BrokenLevelTest, AtStartUpIsReportedOnceAndPlayGoesOn) {
    Break("level01");
    const PlayRun run = data.Play(PlayScript().At(0, "down RIGHT"), 200);
    // run.result.frames counts from the start of the program, run.Frame from the first frame of
    // play. level01 is loaded in the program's first frame, so its message comes before play.
    ExpectLevelMessage(run.result.frames.at(0));
    for (int frame = 1; frame < PlayScript::kFirstPlayFrame; ++frame)
        EXPECT_TRUE(run.result.frames.at(size_t(frame)).messages.empty());
    ExpectPlayGoesOn(run, 0, 200, "level01");
}

TEST_P(BrokenLevelTest, AtTheLevelChangeIsReportedOnceAndPlayGoesOn) {
    Break("test02");
    const PlayRun run = data.Play(PlayScript().At(30, "down RIGHT"), 500);
    // The frame of the change is not known beforehand: the search stops at the first frame in
    // test02, and until then a message is a failure. The -1 stays if he never gets there.
    int change = -1;
    for (int frame = 0; frame <= 500 && change < 0; ++frame) {
        if (run.Frame(frame).level == "test02") {
            change = frame;
        } else {
            ASSERT_TRUE(run.Frame(frame).messages.empty()) << "frame " << frame;
        }
    }
    ASSERT_GT(change, 0) << "never left level01";
    ExpectLevelMessage(run.Frame(change));
    ExpectPlayGoesOn(run, change, 500, "test02");
}

// Runs both tests once for each entry of kFileDamages. The names must be unique and made of
// letters, digits and underscores, or gtest rejects them.
INSTANTIATE_TEST_SUITE_P(Damages, BrokenLevelTest, ::testing::ValuesIn(kFileDamages),
                         [](const auto& test) { return DamageName(test.param); });

TEST(GameReplayTest, SpaceHeldAsTheDeathEndsLeavesTheGameOverScreenInTheSameFrame) {
    PlayFixture data;
    data.WriteLevel("level01", FixtureMap().Level());
    PlayFixture::Options options;
    // His last heart goes at frame 20 of play; space is held from frame 10 on.
    constexpr int lastHeart = 20, last = 400;
    options.inspect = [](const FrameRecord& record, ProgramObjects& program) {
        // record.frame counts from the start of the program, so the play frame is converted. With
        // health at 1, this single hit is the last.
        if (record.frame == PlayScript::RunFrame(lastHeart)) {
            program.game.hero->health = 1;
            program.game.hero->TakeHit(ContactSide::Top, 3.0f, 1, 0);
        }
    };
    const PlayRun run = data.Play(PlayScript().At(10, "down SPACE"), last, options);
    // The game must go from dying straight to the menu, so a single GameOver frame on the way
    // fails the test.
    int back = -1;
    for (int frame = lastHeart + 1; frame <= last && back < 0; ++frame) {
        ASSERT_NE(run.Frame(frame).screen, ScreenState::GameOver) << "never shown, frame " << frame;
        if (run.Frame(frame).screen == ScreenState::Menu)
            back = frame;
    }
    ASSERT_GT(back, lastHeart + 1) << "the dying animation plays first";
    EXPECT_EQ(run.Hero(back - 1).state, 5) << "the frame before, he was dying";
    EXPECT_EQ(run.Frame(back).level, "level01");
    // He was dying one frame earlier, so full hearts here show that the level was loaded again
    // within this frame, not one later.
    EXPECT_EQ(run.Hero(back).health, 5) << "a fresh game, already loaded";
    EXPECT_TRUE(Started(run.Frame(back), "Audio\\monster1_transform.ogg"));
}

}  // namespace
