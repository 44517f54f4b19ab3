/*
 * Builds the game's, menu's and intro's sound banks in a temporary working folder and checks what
 * they report and how their sounds are set. A test first writes the files it wants, then
 * constructs the banks, since a bank looks for its files as it is built. Complaints arrive as
 * headless messages, which SoundErrors takes and counts, so old messages have to be cleared before
 * the banks under test are made.
 */
#include <gtest/gtest.h>

#include "assets/AssetManifest.h"
#include "platform/headless.h"
#include "screens/GameSounds.h"
#include "screens/IntroSounds.h"
#include "screens/MenuSounds.h"
#include "tests/support/TempFolder.h"
#include "tests/support/TestEngine.h"
#include "tests/support/TestMedia.h"

namespace {

// A data folder holding every sound file of the banks, minus the ones a test
// leaves out. The game's decoder reads WAV data whatever the file is called.
class SoundBankTest : public ::testing::Test {
  protected:
    void WriteSoundsExcept(std::initializer_list<std::string_view> missing) {
        for (const manifest::Sound& sound : manifest::kSounds) {
            if (std::find(missing.begin(), missing.end(), sound.path) == missing.end()) {
                folder.Write(std::string(sound.path), WavBytes(0.3));
            }
        }
        // Drops messages already waiting, so that a later count holds just those of the banks
        // built after this call.
        headless::TakeMessages();
    }
    // Taking the messages empties the queue, so a second call counts afresh.
    static int SoundErrors() {
        int count = 0;
        for (const headless::Message& message : headless::TakeMessages()) {
            EXPECT_EQ(message.caption, "Error");
            EXPECT_EQ(message.text, "Sound Error, please contact support.");
            ++count;
        }
        return count;
    }

    // Built in this order and destroyed in reverse: inFolder needs the path of folder, and folder
    // outlives it.
    TempFolder folder;
    WorkingFolder inFolder{folder.path()};
    TestEngine engine;
};

TEST_F(SoundBankTest, WithEveryFilePresentNoBankComplains) {
    WriteSoundsExcept({});
    GameSounds game;
    MenuSounds menu;
    IntroSounds intro;
    EXPECT_EQ(SoundErrors(), 0);
    EXPECT_TRUE(game.waterDeathEffect);
    EXPECT_TRUE(intro.wishboxSound);
    EXPECT_EQ(intro.eruptionSound->getVolume(), 5.0f);
    EXPECT_TRUE(intro.spaceLoop->getRepeat());
    EXPECT_EQ(intro.spaceLoop->getVolume(), 0.0f);
    EXPECT_TRUE(menu.creditsStream->getRepeat());
}

TEST_F(SoundBankTest, OnlyTheCheckedSoundsAreReportedAndOncePerBank) {
    struct Case {
        // The names behind the list live as long as cases because Case is an aggregate; with a
        // constructor they would be gone after the initialisation.
        std::initializer_list<std::string_view> missing;
        int gameErrors;
    };
    // One missing checked file gives 1, a missing unchecked one gives 0, and three missing files
    // together still give 1.
    const Case cases[] = {
        {{"Audio\\Effect.wav"}, 1},
        {{"Audio\\h2o\\death_sound.ogg"}, 0},
        {{"Audio\\level1_loop.ogg", "Audio\\bakgrundsljud.ogg", "Audio\\fire_weapon2.wav"}, 1},
    };
    for (const Case& c : cases) {
        TempFolder data;
        // Covers the fixture's working folder for this case, so files of an earlier case cannot
        // hide a missing one.
        WorkingFolder inData(data.path());
        for (const manifest::Sound& sound : manifest::kSounds) {
            if (std::find(c.missing.begin(), c.missing.end(), sound.path) == c.missing.end()) {
                data.Write(std::string(sound.path), WavBytes(0.1));
            }
        }
        headless::TakeMessages();
        GameSounds game;
        EXPECT_EQ(SoundErrors(), c.gameErrors) << *c.missing.begin();
    }
}

TEST_F(SoundBankTest, AFolderWithoutSoundsGivesOneMessageForTheGameAndOneForTheMenu) {
    GameSounds game;
    MenuSounds menu;
    IntroSounds intro;  // only its device is checked, and it always opens
    EXPECT_EQ(SoundErrors(), 2);
    // No expectation follows: the calls just have to return when the sound files were not found.
    game.PlayLevelMusic();
    game.StopAll();
    intro.StopAll();
}

TEST_F(SoundBankTest, LevelMusicSettingsAndStopAll) {
    WriteSoundsExcept({});
    GameSounds game;
    game.PlayLevelMusic();
    EXPECT_TRUE(game.levelMusicStream->isPlaying());
    EXPECT_TRUE(game.levelMusicStream->getRepeat());
    EXPECT_TRUE(game.ambienceStream->isPlaying());
    EXPECT_EQ(game.ambienceStream->getVolume(), 0.3f);
    EXPECT_EQ(game.shotEffect->getVolume(), 0.6f);
    EXPECT_EQ(game.fireballEffect->getVolume(), 0.3f);
    EXPECT_EQ(game.bounceEffect->getVolume(), 0.7f);
    game.StopAll();
    EXPECT_FALSE(game.levelMusicStream->isPlaying());
    EXPECT_FALSE(game.ambienceStream->isPlaying());
}

TEST_F(SoundBankTest, AFreshBankReplacesTheOldOne) {
    WriteSoundsExcept({});
    GameSounds game;
    game.PlayLevelMusic();
    // The new bank is built in full before the assignment, so for a moment both exist while the
    // old music plays.
    game = GameSounds();
    EXPECT_FALSE(game.levelMusicStream->isPlaying()) << "the new bank's music has not started";
    EXPECT_TRUE(game.levelMusicStream);
}

}  // namespace
