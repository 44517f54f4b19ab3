// Loading the intro's pictures, apart from a program run.
#include <gtest/gtest.h>

#include "platform/headless.h"
#include "screens/Intro.h"
#include "tests/screens/ScreenPictures.h"
#include "tests/support/TestEngine.h"

namespace {

class IntroInitTest : public ::testing::Test {
  protected:
    ~IntroInitTest() override { headless::TakeMessages(); }

    ScreenPictures data;
    WorkingFolder inFolder{data.folder().path()};
    TestEngine engine;
};

// A failed start leaves nothing behind: the textures that did load are freed
// and no sprite is made, so the program can shut down at once.
TEST_F(IntroInitTest, AFailedStartReleasesTheTexturesThatLoaded) {
    data.Remove("GameImages\\Intro\\rymdskepp_1.png");
    Intro intro;
    EXPECT_FALSE(intro.Init());
    EXPECT_TRUE(headless::LiveTextureNames().empty());
    for (const Intro::Slot& slot : intro.pictures) {
        EXPECT_EQ(slot.texture, 0u);
        EXPECT_EQ(slot.sprite, nullptr);
    }
    intro.Shutdown();
    EXPECT_EQ(headless::StaleTextureFrees(), 0);
}

// Stopping the program before the intro is over still releases each
// picture once.
TEST_F(IntroInitTest, ShutdownReleasesWhatTheIntroHasNotReleasedYet) {
    Intro intro;
    ASSERT_TRUE(intro.Init());
    EXPECT_EQ(headless::LiveTextureCount(), Intro::kPictureCount);
    intro.Shutdown();
    intro.Shutdown();
    EXPECT_EQ(headless::LiveTextureCount(), 0);
    EXPECT_EQ(headless::StaleTextureFrees(), 0);
}

}  // namespace
