/*
 * Checks how hgeAnimation lays its frames out on a texture and moves through them in time. Each
 * test builds an animation on the fixture's texture or on none, moves it with SetFrame or by
 * feeding Update steps of 0.01 s, then reads back the frame number, the playing flag or the corner
 * of the frame's texture rectangle.
 */
#include <gtest/gtest.h>

#include "platform/hgeanim.h"
#include "tests/support/TempFolder.h"
#include "tests/support/TestEngine.h"
#include "tests/support/TestMedia.h"

namespace {

// A 64x48 texture holds frames of 32x16 two to a row, three rows deep.
class AnimationTest : public ::testing::Test {
  protected:
    AnimationTest() {
        const std::string file = (folder.path() / "frames.png").string();
        WriteSolidPng(file, 64, 48, 0xFFFFFFFF);
        texture = engine->Texture_Load(file.c_str());
    }
    ~AnimationTest() override { engine->Texture_Free(texture); }

    static std::pair<float, float> Corner(const hgeAnimation& animation) {
        float x, y, w, h;
        animation.GetTextureRect(&x, &y, &w, &h);
        return {x, y};
    }
    // Advances by n frames of the fixed clock.
    static void Tick(hgeAnimation& animation, int n) {
        for (int i = 0; i < n; ++i)
            animation.Update(0.01f);
    }

    // Members are destroyed after the destructor body, so the engine is still there when the
    // texture is freed.
    TempFolder folder;
    TestEngine engine;
    HTEXTURE texture = 0;
};

TEST_F(AnimationTest, FramesRunInReadingOrderWrappingAtTheTextureWidth) {
    hgeAnimation animation(texture, 5, 10, 0, 0, 32, 16);
    const std::pair<float, float> expected[] = {{0, 0}, {32, 0}, {0, 16}, {32, 16}, {0, 32}};
    for (int frame = 0; frame < 5; ++frame) {
        animation.SetFrame(frame);
        EXPECT_EQ(Corner(animation), expected[frame]) << "frame " << frame;
    }
    // Numbers outside 0..4 wrap round: 7 - 5 = 2, and -1 + 5 = 4.
    animation.SetFrame(7);
    EXPECT_EQ(animation.GetFrame(), 2);
    animation.SetFrame(-1);
    EXPECT_EQ(animation.GetFrame(), 4);
}

TEST_F(AnimationTest, UpdateAdvancesOnlyWhilePlayingAndLoopsForward) {
    hgeAnimation animation(texture, 3, 20, 0, 0, 32, 16);
    Tick(animation, 10);
    EXPECT_EQ(animation.GetFrame(), 0) << "not started";
    animation.Play();
    Tick(animation, 5);
    EXPECT_EQ(animation.GetFrame(), 1) << "one frame per 0.05 s at 20 fps";
    // Ten more steps are 0.1 s, two frames: 1 to 2, then back to 0.
    Tick(animation, 10);
    EXPECT_EQ(animation.GetFrame(), 0) << "wrapped from the last frame";
    EXPECT_TRUE(animation.IsPlaying());
}

TEST_F(AnimationTest, ForwardWithoutLoopStopsOnTheLastFrame) {
    hgeAnimation animation(texture, 3, 100, 0, 0, 32, 16);
    animation.SetMode(HGEANIM_FWD | HGEANIM_NOLOOP);
    animation.Play();
    // Ten steps at 100 fps are time for ten frames, but only two are left to advance.
    Tick(animation, 10);
    EXPECT_EQ(animation.GetFrame(), 2);
    EXPECT_FALSE(animation.IsPlaying());
}

TEST_F(AnimationTest, ReverseStartsAtTheLastFrameAndStopsAtZero) {
    hgeAnimation animation(texture, 4, 100, 0, 0, 32, 16);
    animation.SetMode(HGEANIM_REV);
    animation.Play();
    EXPECT_EQ(animation.GetFrame(), 3);
    Tick(animation, 2);
    EXPECT_EQ(animation.GetFrame(), 1);
    // Only one step is left down to 0; the other four must not wrap to 3.
    Tick(animation, 5);
    EXPECT_EQ(animation.GetFrame(), 0);
    EXPECT_FALSE(animation.IsPlaying());
}

TEST_F(AnimationTest, ReverseLoopWrapsToTheLastFrame) {
    hgeAnimation animation(texture, 4, 100, 0, 0, 32, 16);
    animation.SetMode(HGEANIM_REV | HGEANIM_LOOP);
    animation.Play();
    // The fourth step wraps: 3, 2, 1, 0, then 3 again.
    Tick(animation, 4);
    EXPECT_EQ(animation.GetFrame(), 3);
    EXPECT_TRUE(animation.IsPlaying());
}

TEST_F(AnimationTest, ARateOfZeroNeverAdvances) {
    hgeAnimation animation(texture, 3, 0, 0, 0, 32, 16);
    animation.Play();
    Tick(animation, 1000);
    EXPECT_EQ(animation.GetFrame(), 0);
}

TEST_F(AnimationTest, WithoutATextureFramesStayInOneColumn) {
    hgeAnimation animation(0, 3, 10, 0, 0, 32, 16);
    // With no width to wrap at, frame 2 lies two heights down, at y 32; on the 64-pixel texture it
    // would be at (0, 16).
    animation.SetFrame(2);
    EXPECT_EQ(Corner(animation), (std::pair<float, float>{0, 32}));
}

}  // namespace
