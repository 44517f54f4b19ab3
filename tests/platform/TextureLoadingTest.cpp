// Pictures decoded once: a picture freed and loaded again within one frame
// step (a level change, a fresh game) is taken back without decoding; a
// picture decoded in the background draws the same pixels as one drawn at
// once; the kept textures stay within their bound.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

#include "platform/core/EngineCore.h"
#include "platform/core/TextureCache.h"
#include "platform/desktop/SdlScreen.h"
#include "platform/headless.h"
#include "tests/support/TempFolder.h"
#include "tests/support/TestEngine.h"
#include "tests/support/TestMedia.h"

namespace {

constexpr DWORD kBlack = 0xFF000000;

class TextureLoadingTest : public ::testing::Test {
  protected:
    TextureLoadingTest() { WriteSolidPng(Path("red.png"), 4, 4, 0xFFFF0000); }

    std::string Path(const char* name) const { return (folder.path() / name).string(); }
    HTEXTURE Load(const std::string& path) { return engine->Texture_Load(path.c_str()); }
    // Draws the whole texture as a size x size square at (x, 0).
    void Draw(HTEXTURE texture, float x, float size) {
        hgeQuad quad{};
        quad.tex = texture;
        const float corners[4][2] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
        for (int i = 0; i < 4; ++i) {
            quad.v[i] = {x + corners[i][0] * size,
                         corners[i][1] * size,
                         0,
                         0xFFFFFFFF,
                         corners[i][0],
                         corners[i][1]};
        }
        engine->Gfx_RenderQuad(&quad);
    }
    // Decodes started by what the call does.
    template <typename Act>
    int DecodesOf(Act act) {
        const int before = headless::PicturesDecoded();
        act();
        return headless::PicturesDecoded() - before;
    }

    TempFolder folder;
    TestEngine engine;
};

TEST_F(TextureLoadingTest, APictureLoadedAgainInTheSameStepIsNotDecodedAgain) {
    const std::string red = Path("red.png");
    HTEXTURE texture = Load(red);
    engine.RunFrames(1, [&](int) {
        EXPECT_EQ(DecodesOf([&] {
                      engine->Texture_Free(texture);
                      texture = Load(red);
                  }),
                  0)
            << "freed and loaded in one step, as a level change does";
        EXPECT_EQ(engine->Texture_GetWidth(texture), 4);
        engine->Texture_Free(texture);
        return false;
    });
    EXPECT_EQ(DecodesOf([&] { texture = Load(red); }), 1)
        << "a picture freed in an earlier step is not kept";
    engine->Texture_Free(texture);
}

TEST_F(TextureLoadingTest, AFileChangedSinceIsDecodedAnew) {
    const std::string picture = Path("picture.png");
    WriteSolidPng(picture, 4, 4, 0xFFFF0000);
    engine->Texture_Free(Load(picture));
    WriteSolidPng(picture, 8, 2, 0xFF00FF00);
    std::filesystem::last_write_time(
        picture, std::filesystem::last_write_time(picture) + std::chrono::seconds(2));
    HTEXTURE texture = 0;
    EXPECT_EQ(DecodesOf([&] { texture = Load(picture); }), 1);
    EXPECT_EQ(engine->Texture_GetWidth(texture), 8);
    engine->Texture_Free(texture);
}

TEST_F(TextureLoadingTest, APictureDecodedInTheBackgroundDrawsTheSamePixels) {
    std::vector<std::uint32_t> pixels(16 * 16);
    for (size_t i = 0; i < pixels.size(); ++i)
        pixels[i] = (i % 5 == 0 ? 0x80000000u : 0xFF000000u) | std::uint32_t(i * 0x010307);
    const std::string picture = Path("varied.png");
    WritePng(picture, 16, 16, pixels);
    headless::SetRendering(true);
    engine->Gfx_BeginScene();
    engine->Gfx_Clear(kBlack);
    const HTEXTURE atOnce = Load(picture);
    Draw(atOnce, 0, 16);  // waits for the decoding
    const HTEXTURE later = Load(picture);
    for (int scene = 0; scene < 500 && headless::PendingPictureCount() > 0; ++scene) {
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
        engine->Gfx_BeginScene();
    }
    ASSERT_EQ(headless::PendingPictureCount(), 0) << "uploaded at the start of a scene";
    Draw(later, 100, 16);
    for (int y = 0; y < 16; ++y) {
        for (int x = 0; x < 16; ++x)
            ASSERT_EQ(headless::Pixel(x, y), headless::Pixel(100 + x, y)) << x << "," << y;
    }
    EXPECT_NE(headless::Pixel(1, 0), kBlack);
    engine->Gfx_EndScene();
    headless::SetRendering(false);
    engine->Texture_Free(atOnce);
    engine->Texture_Free(later);
}

// Pictures are decoded ahead of their first draw only while they fit within a
// bound (three 16x16 pictures here); the rest wait for room, which a draw or a
// free makes, or are decoded at once when drawn first.
TEST_F(TextureLoadingTest, PicturesBeyondTheBoundWaitUntilDrawingMakesRoom) {
    platform::Core()->decodeAheadBound = 3 * 16 * 16 * 4;
    const DWORD colours[7] = {0xFFFF0000, 0xFF00FF00, 0xFF0000FF, 0xFFFFFF00,
                              0xFF00FFFF, 0xFFFF00FF, 0xFF808080};
    std::vector<HTEXTURE> t;
    const int before = headless::PicturesDecoded();
    auto decoded = [&] { return headless::PicturesDecoded() - before; };
    for (int i = 0; i < 5; ++i) {
        const std::string path = Path(("p" + std::to_string(i) + ".png").c_str());
        WriteSolidPng(path, 16, 16, colours[i]);
        t.push_back(Load(path));
    }
    EXPECT_EQ(decoded(), 3) << "the first three fit ahead";
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(engine->Texture_GetWidth(t[size_t(i)]), 16) << "known from the header";

    headless::SetRendering(true);
    engine->Gfx_BeginScene();
    engine->Gfx_Clear(kBlack);
    Draw(t[4], 0, 16);
    EXPECT_EQ(headless::Pixel(8, 8), colours[4]) << "a waiting picture drawn is decoded at once";
    EXPECT_EQ(decoded(), 4);
    Draw(t[0], 20, 16);
    EXPECT_EQ(headless::Pixel(28, 8), colours[0]);
    EXPECT_EQ(decoded(), 5) << "the first drawn made room for the fourth";

    engine->Texture_Free(t[1]);  // never drawn: its room is freed too
    const std::string sixth = Path("p5.png"), seventh = Path("p6.png");
    WriteSolidPng(sixth, 16, 16, colours[5]);
    WriteSolidPng(seventh, 16, 16, colours[6]);
    t.push_back(Load(sixth));
    t.push_back(Load(seventh));
    EXPECT_EQ(decoded(), 6) << "room for one more";
    engine->Texture_Free(t[6]);  // freed while waiting: never decoded
    Draw(t[2], 40, 16);
    EXPECT_EQ(decoded(), 6);
    engine->Gfx_EndScene();
    headless::SetRendering(false);
    for (HTEXTURE texture : {t[0], t[2], t[3], t[4], t[5]})
        engine->Texture_Free(texture);
}

TEST_F(TextureLoadingTest, APictureWithAnUnreadableBodyDrawsNothing) {
    // The header promises a picture and the file ends as a PNG does, but the
    // pixels between are garbled (one cut short is refused at its load).
    const std::string picture = Path("garbled.png");
    WriteSolidPng(picture, 4, 4, 0xFFFF0000);
    std::fstream(picture, std::ios::in | std::ios::out | std::ios::binary)
        .seekp(41)
        .write("\xFF\xFF\xFF\xFF\xFF\xFF\xFF\xFF", 8);
    const HTEXTURE texture = Load(picture);
    EXPECT_EQ(engine->Texture_GetWidth(texture), 4) << "the size is read from the header";
    headless::SetRendering(true);
    engine->Gfx_BeginScene();
    engine->Gfx_Clear(kBlack);
    Draw(texture, 0, 4);
    EXPECT_EQ(headless::Pixel(1, 1), kBlack);
    engine->Gfx_EndScene();
    headless::SetRendering(false);
    engine->Texture_Free(texture);
}

// The cache on its own, with textures of a software renderer.
class TextureCacheTest : public ::testing::Test {
  protected:
    TextureCacheTest()
        : screen(SDL_CreateRGBSurfaceWithFormat(0, 8, 8, 32, SDL_PIXELFORMAT_RGB888)),
          renderer(SDL_CreateSoftwareRenderer(screen)) {
        platform::desktop::UseRenderer(renderer);
    }
    ~TextureCacheTest() override {
        platform::desktop::UseRenderer(nullptr);
        SDL_DestroyRenderer(renderer);
        SDL_FreeSurface(screen);
    }
    // A 16x16 texture (1 KiB) standing for the file of that name.
    platform::KeptTexture Texture(const std::string& name) {
        platform::ScreenTexture* texture = platform::backend::CreateTexture(
            platform::Pixels{16, 16, std::vector<std::uint32_t>(16 * 16)}, name);
        return platform::KeptTexture{
            platform::FileIdentity{name, 1, 1}, texture, 16, 16, false, {}};
    }

    SDL_Surface* screen;
    SDL_Renderer* renderer;
};

TEST_F(TextureCacheTest, BeyondItsBoundTheOldestGoFirst) {
    platform::TextureCache cache(2 * 1024);
    for (const char* name : {"a", "b", "c"})
        cache.Keep(Texture(name));
    EXPECT_EQ(cache.Bytes(), 2u * 1024);
    EXPECT_EQ(cache.Take(platform::FileIdentity{"a", 1, 1}).texture, nullptr);
    for (const char* name : {"b", "c"}) {
        platform::KeptTexture kept = cache.Take(platform::FileIdentity{name, 1, 1});
        ASSERT_NE(kept.texture, nullptr) << name;
        EXPECT_EQ(kept.width, 16);
        platform::backend::DestroyTexture(kept.texture);
    }
    EXPECT_EQ(cache.Bytes(), 0u);
    EXPECT_EQ(cache.Take(platform::FileIdentity{"b", 1, 1}).texture, nullptr) << "taken only once";
}

TEST_F(TextureCacheTest, ADifferentVersionOfTheFileIsNotTheSamePicture) {
    platform::TextureCache cache(1 << 20);
    cache.Keep(Texture("a"));
    EXPECT_EQ(cache.Take(platform::FileIdentity{"a", 2, 1}).texture, nullptr) << "size";
    EXPECT_EQ(cache.Take(platform::FileIdentity{"a", 1, 2}).texture, nullptr) << "write time";
    EXPECT_EQ(cache.Bytes(), 1024u) << "still kept, until cleared";
    cache.Clear();
    EXPECT_EQ(cache.Bytes(), 0u);
}

}  // namespace
