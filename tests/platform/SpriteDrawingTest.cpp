/*
 * Draws an 8x8 picture of four colours through hgeSprite and reads single screen pixels back to
 * see where each part landed. The fixture writes the picture to a temporary folder, loads it, and
 * opens a scene cleared to black, so a pixel still black was not drawn on. Its tests draw inside
 * that one scene, at spots far enough apart not to overlap where they read pixels, and the
 * destructor closes it. The TextureTest cases build an engine of their own and follow handles
 * instead: loading, freeing, and freeing again.
 */
#include <gtest/gtest.h>

#include <numbers>
#include <set>

#include "platform/core/EngineCore.h"
#include "platform/desktop/SdlScreen.h"
#include "platform/headless.h"
#include "platform/hgesprite.h"
#include "tests/support/TempFolder.h"
#include "tests/support/TestEngine.h"
#include "tests/support/TestMedia.h"

namespace {

// Alpha is the top byte, then red, green and blue. Pixel comparisons take in the whole value, so
// the black background must be opaque black to match kBlack.
constexpr DWORD kRed = 0xFFFF0000, kGreen = 0xFF00FF00, kBlue = 0xFF0000FF, kWhite = 0xFFFFFFFF,
                kBlack = 0xFF000000;

// An 8x8 picture in four quadrants: red and green above, blue and white below.
class SpriteDrawingTest : public ::testing::Test {
  protected:
    // The picture must be on disk before Texture_Load, and the clear comes last, so that each test
    // starts on a black screen with its scene already open.
    SpriteDrawingTest() {
        std::vector<std::uint32_t> pixels(64);
        for (int y = 0; y < 8; ++y) {
            for (int x = 0; x < 8; ++x) {
                // Rows follow one another from the top: texel (5, 2) is entry 2 * 8 + 5 = 21, and
                // with y < 4 and x >= 4 it is green.
                pixels[size_t(y * 8 + x)] =
                    y < 4 ? (x < 4 ? kRed : kGreen) : (x < 4 ? kBlue : kWhite);
            }
        }
        const std::string file = (folder.path() / "quadrants.png").string();
        WritePng(file, 8, 8, pixels);
        texture = engine->Texture_Load(file.c_str());
        headless::SetRendering(true);
        engine->Gfx_BeginScene();
        engine->Gfx_Clear(kBlack);
    }
    // This body runs before the members are destroyed, so the engine is still there to end the
    // scene and free the texture.
    ~SpriteDrawingTest() override {
        engine->Gfx_EndScene();
        headless::SetRendering(false);
        engine->Texture_Free(texture);
    }

    // Destroyed in reverse order: the engine goes before the folder that holds the picture it
    // loaded.
    TempFolder folder;
    TestEngine engine;
    HTEXTURE texture = 0;
};

// The hot spot starts at the top left corner, so the sprite covers pixels 100 to 107 both ways; 99
// and 108 lie just outside.
TEST_F(SpriteDrawingTest, RenderPutsTheHotSpotOnThePoint) {
    hgeSprite sprite(texture, 0, 0, 8, 8);
    sprite.Render(100, 100);
    EXPECT_EQ(headless::Pixel(101, 101), kRed);
    EXPECT_EQ(headless::Pixel(106, 101), kGreen);
    EXPECT_EQ(headless::Pixel(101, 106), kBlue);
    EXPECT_EQ(headless::Pixel(106, 106), kWhite);
    EXPECT_EQ(headless::Pixel(99, 99), kBlack);
    EXPECT_EQ(headless::Pixel(108, 108), kBlack);

    // With the hot spot in the middle the picture covers 296 to 303: pixel 297 shows texel 1,
    // pixel 302 texel 6, and 295 is outside.
    sprite.SetHotSpot(4, 4);
    sprite.Render(300, 300);
    EXPECT_EQ(headless::Pixel(297, 297), kRed);
    EXPECT_EQ(headless::Pixel(302, 302), kWhite);
    EXPECT_EQ(headless::Pixel(295, 295), kBlack);
}

TEST_F(SpriteDrawingTest, FlipsMirrorThePictureInPlace) {
    hgeSprite sprite(texture, 0, 0, 8, 8);
    sprite.SetFlip(true, false);
    sprite.Render(100, 100);
    EXPECT_EQ(headless::Pixel(101, 101), kGreen);
    EXPECT_EQ(headless::Pixel(106, 101), kRed);
    // Each call sets both flips anew: had the horizontal one stayed on, (201, 101) would show
    // white, not blue.
    sprite.SetFlip(false, true);
    sprite.Render(200, 100);
    EXPECT_EQ(headless::Pixel(201, 101), kBlue);
    EXPECT_EQ(headless::Pixel(201, 106), kRed);
}

// Pixel (98, 102) has its centre at (-1.5, 2.5) from the hot spot; turned back, that is (2.5, 1.5)
// in the picture, which is red. Likewise (98, 106) comes from (6.5, 1.5), green, while (102, 102)
// comes from above the picture.
TEST_F(SpriteDrawingTest, RenderExRotatesClockwiseAboutTheHotSpotAndScales) {
    hgeSprite sprite(texture, 0, 0, 8, 8);
    sprite.RenderEx(100, 100, float(std::numbers::pi / 2));
    // A quarter turn clockwise: what was right of the hot spot is now below it.
    EXPECT_EQ(headless::Pixel(98, 102), kRed);
    EXPECT_EQ(headless::Pixel(98, 106), kGreen);
    EXPECT_EQ(headless::Pixel(102, 102), kBlack);

    // One scale given stretches both axes: the picture covers 300 to 315, so 302 falls in texel 1
    // and 313 in texel 6.
    sprite.RenderEx(300, 300, 0, 2);
    EXPECT_EQ(headless::Pixel(302, 302), kRed);
    EXPECT_EQ(headless::Pixel(313, 313), kWhite);
    EXPECT_EQ(headless::Pixel(317, 317), kBlack);
}

TEST_F(SpriteDrawingTest, ColourMultipliesTheTexelsAndItsAlphaBlends) {
    hgeSprite sprite(texture, 4, 4, 4, 4);  // the white quadrant alone
    sprite.SetColor(0xFF00FF00);
    sprite.Render(100, 100);
    EXPECT_EQ(headless::Pixel(101, 101), kGreen);
    // Alpha 0x80 is 128 of 255, so white over black gives about 128 in each channel; the margin of
    // 2 allows for rounding.
    sprite.SetColor(0x80FFFFFF);
    sprite.Render(200, 100);
    const DWORD half = headless::Pixel(201, 101);
    EXPECT_NEAR(double(half & 0xFF), 128, 2);
    EXPECT_EQ((half >> 8) & 0xFF, half & 0xFF);
    sprite.SetColor(0x00FFFFFF);
    sprite.Render(300, 100);
    EXPECT_EQ(headless::Pixel(301, 101), kBlack);
}

TEST_F(SpriteDrawingTest, ARectangleReachingPastTheTextureDrawsThePartInside) {
    // The rectangle takes texels 1 to 8 while the last one is 7, so pixel 100 shows texel 1, 106
    // shows texel 7, and 107 has nothing to show.
    hgeSprite sprite(texture, 1, 1, 8, 8);  // one row and column beyond the picture
    sprite.Render(100, 100);
    EXPECT_EQ(headless::Pixel(100, 100), kRed) << "texel (1, 1)";
    EXPECT_EQ(headless::Pixel(106, 106), kWhite) << "texel (7, 7), the last one";
    EXPECT_EQ(headless::Pixel(107, 107), kBlack) << "beyond the picture";
    sprite.SetFlip(true, false);
    sprite.Render(200, 100);
    EXPECT_EQ(headless::Pixel(201, 100), kGreen)
        << "mirrored: the texture's right edge comes first";
    EXPECT_EQ(headless::Pixel(200, 100), kBlack) << "the missing column, now on the left";
    hgeSprite outside(texture, 20, 20, 8, 8);
    outside.Render(300, 300);
    EXPECT_EQ(headless::Pixel(303, 303), kBlack);
}

TEST_F(SpriteDrawingTest, AMissingTextureDrawsNothing) {
    hgeSprite sprite(0, 0, 0, 8, 8);
    sprite.Render(100, 100);
    EXPECT_EQ(headless::Pixel(103, 103), kBlack);
    EXPECT_EQ(engine->Texture_Load("no such picture.png"), 0u);
}

TEST(TextureTest, FreeingTwiceIsCountedAndHarmless) {
    TempFolder folder;
    TestEngine engine;
    const std::string file = (folder.path() / "dot.png").string();
    WriteSolidPng(file, 2, 2, kRed);
    const HTEXTURE texture = engine->Texture_Load(file.c_str());
    EXPECT_EQ(engine->Texture_GetWidth(texture), 2);
    EXPECT_EQ(headless::LiveTextureNames(), std::vector<std::string>{file});
    engine->Texture_Free(texture);
    EXPECT_EQ(headless::LiveTextureCount(), 0);
    EXPECT_EQ(headless::StaleTextureFrees(), 0);
    // Only a handle that was once given counts as stale, so freeing 0 leaves the count at 1.
    engine->Texture_Free(texture);
    engine->Texture_Free(0);
    EXPECT_EQ(headless::StaleTextureFrees(), 1);
    EXPECT_EQ(engine->Texture_GetWidth(texture), 0);
}

// A sprite whose texels land one to one on whole pixels is sampled nearest
// (it looks the same, and costs software OpenGL far less); any other is
// smoothed as the screen's scaling asks.
TEST_F(SpriteDrawingTest, OnlyTexelExactDrawsAreSampledNearest) {
    struct Case {
        const char* what;
        bool renderEx;
        float x, texX, width, rotation, scale;
        bool flip;
        bool nearest;
    };
    const Case cases[] = {
        {"whole picture at whole pixels", false, 10, 0, 8, 0, 1, false, true},
        {"mirrored", false, 10, 0, 8, 0, 1, true, true},
        {"part of the picture", false, 10, 4, 4, 0, 1, false, true},
        {"unturned and unscaled", true, 10, 0, 8, 0, 1, false, true},
        {"between pixels", false, 10.5f, 0, 8, 0, 1, false, false},
        {"scaled", true, 10, 0, 8, 0, 2, false, false},
        {"turned", true, 10, 0, 8, 0.3f, 1, false, false},
    };
    // All cases draw the same texture, so the mode read after a draw must come from that draw; a
    // mode left over from an earlier case would fail the later ones.
    for (const Case& c : cases) {
        hgeSprite sprite(texture, c.texX, 0, c.width, 8);
        sprite.SetFlip(c.flip, false);
        if (c.renderEx)
            sprite.RenderEx(c.x, 20, c.rotation, c.scale);
        else
            sprite.Render(c.x, 20);
        SDL_ScaleMode mode = SDL_ScaleModeBest;
        ASSERT_EQ(SDL_GetTextureScaleMode(
                      platform::desktop::TextureOf(platform::Core()->textures.at(texture).texture),
                      &mode),
                  0);
        EXPECT_EQ(mode == SDL_ScaleModeNearest, c.nearest) << c.what;
    }
}

// If a handle came round again, a late second free of the old texture would destroy the new one
// that took its number.
TEST(TextureTest, HandlesAreNeverGivenTwiceAndAFreedTextureLeavesNothingBehind) {
    TempFolder folder;
    TestEngine engine;
    const std::string file = (folder.path() / "dot.png").string();
    WriteSolidPng(file, 2, 2, kRed);
    std::set<HTEXTURE> given;
    HTEXTURE previous = 0;
    for (int load = 0; load < 500; ++load) {
        const HTEXTURE texture = engine->Texture_Load(file.c_str());
        ASSERT_TRUE(given.insert(texture).second) << "handle " << texture << " given again";
        engine->Texture_Free(previous);  // the one before, freed once already
        engine->Texture_Free(texture);
        previous = texture;
    }
    EXPECT_TRUE(platform::Core()->textures.empty());
    // The first round frees handle 0, which is not counted; each of the other 499 frees the handle
    // before it a second time.
    EXPECT_EQ(headless::StaleTextureFrees(), 499);

    const HTEXTURE live = engine->Texture_Load(file.c_str());
    engine->Texture_Free(previous);
    EXPECT_EQ(engine->Texture_GetWidth(live), 2) << "a stale handle frees nothing else";
    engine->Texture_Free(live);
}

}  // namespace
