// The pictures the generator makes, as the game loads them from its data
// folder: every name of the asset table, at its texture size, with each body
// drawn where its collision box says.
#include <gtest/gtest.h>

#include <algorithm>
#include <span>
#include <string>
#include <vector>

#include "assets/AssetManifest.h"
#include "platform/headless.h"
#include "platform/hgesprite.h"
#include "tests/support/TempFolder.h"
#include "tests/support/TestEngine.h"
#include "tools/generator/kit/Placement.h"

namespace {

constexpr bool IsPowerOfTwo(int v) {
    return v > 0 && (v & (v - 1)) == 0;
}

class GeneratedPicturesTest : public ::testing::Test {
  protected:
    // Loads a picture by the name the game uses and checks its size against
    // the layout the game cuts its frames from.
    void ExpectLayout(const std::string& path, int frameWidth, int frameHeight, int frameCount,
                      const manifest::TextureLayout& layout, bool powerOfTwo) {
        SCOPED_TRACE(path);
        const HTEXTURE texture = engine->Texture_Load(path.c_str());
        ASSERT_NE(texture, 0u) << "missing or unreadable";
        const int width = engine->Texture_GetWidth(texture);
        const int height = engine->Texture_GetHeight(texture);
        engine->Texture_Free(texture);
        EXPECT_EQ(width, layout.width);
        EXPECT_EQ(height, layout.height);
        EXPECT_GE((width / frameWidth) * (height / frameHeight), frameCount);
        if (powerOfTwo) {
            EXPECT_TRUE(IsPowerOfTwo(width)) << width;
            EXPECT_TRUE(IsPowerOfTwo(height)) << height;
        }
    }

    WorkingFolder data{ROZ_DATA_DIR};
    TestEngine engine;
};

TEST_F(GeneratedPicturesTest, EveryCatalogueSheetHasTheGamesLayout) {
    for (const manifest::Sheet& sheet : manifest::kCatalogue) {
        ExpectLayout(std::string(sheet.name) + ".png", sheet.frameWidth, sheet.frameHeight,
                     sheet.frameCount, manifest::LayoutOf(sheet),
                     manifest::IsPowerOfTwoSheet(sheet.name));
    }
}

// A picture of a list by its file's name without ".png".
const manifest::Picture& PictureNamed(std::span<const manifest::Picture> pictures,
                                      const std::string& name) {
    for (const manifest::Picture& picture : pictures) {
        if (std::string(picture.path).ends_with("\\" + name + ".png"))
            return picture;
    }
    ADD_FAILURE() << "no picture " << name;
    return pictures.front();
}

// The pictures loaded by file name, by the screen that loads them.
struct PictureList {
    const char* screen;
    std::span<const manifest::Picture> pictures;
};
constexpr PictureList kPictureLists[] = {
    {"HUD", manifest::kHudPictures},
    {"menu", manifest::kMenuPictures},
    {"intro", manifest::kIntroPictures},
};

TEST_F(GeneratedPicturesTest, EveryHudMenuAndIntroPictureHasTheGamesLayout) {
    for (const auto& [screen, pictures] : kPictureLists) {
        SCOPED_TRACE(screen);
        for (const manifest::Picture& picture : pictures) {
            ExpectLayout(std::string(picture.path), picture.frameWidth, picture.frameHeight,
                         picture.frameCount, manifest::LayoutOf(picture), false);
        }
    }
}

// Draws the first frame of every sheet once over black and once over white:
// where the two differ the picture lets the background through, which gives
// each pixel's opacity. The collision box, in the frame's own pixels, is the
// hot spot moved by the box's offsets, as the game places both.
class DrawnPicturesTest : public GeneratedPicturesTest {
  protected:
    struct Coverage {
        int inBox = 0;         // box pixels that lie on the frame
        int solidInBox = 0;    // of those, the ones the picture covers at least half
        int clearInFrame = 0;  // frame pixels left fully transparent
    };

    // The first frame's pixels drawn over one background, in reading order.
    std::vector<DWORD> DrawOver(const std::string& path, int frameWidth, int frameHeight,
                                DWORD background) {
        const HTEXTURE texture = engine->Texture_Load(path.c_str());
        hgeSprite frame(texture, 0, 0, float(frameWidth), float(frameHeight));
        headless::SetRendering(true);
        engine->Gfx_BeginScene();
        engine->Gfx_Clear(background);
        frame.Render(0, 0);
        std::vector<DWORD> pixels;
        for (int y = 0; y < frameHeight; ++y) {
            for (int x = 0; x < frameWidth; ++x)
                pixels.push_back(headless::Pixel(x, y));
        }
        engine->Gfx_EndScene();
        headless::SetRendering(false);
        engine->Texture_Free(texture);
        return pixels;
    }

    // How much of the background shows through each pixel: 0 opaque, 255 clear.
    std::vector<int> SeeThrough(const std::string& path, int frameWidth, int frameHeight) {
        const std::vector<DWORD> onBlack = DrawOver(path, frameWidth, frameHeight, 0xFF000000);
        const std::vector<DWORD> onWhite = DrawOver(path, frameWidth, frameHeight, 0xFFFFFFFF);
        std::vector<int> result;
        for (size_t i = 0; i < onBlack.size(); ++i)
            result.push_back(int(onWhite[i] & 0xFF) - int(onBlack[i] & 0xFF));
        return result;
    }

    Coverage Measure(int index) {
        const manifest::Sheet& sheet = manifest::kCatalogue[size_t(index)];
        const kit::Placement& place = kit::kPlacements[size_t(index)];
        const std::vector<int> seeThrough =
            SeeThrough(std::string(sheet.name) + ".png", sheet.frameWidth, sheet.frameHeight);
        const kit::Rect box = place.FrameBox();
        Coverage coverage;
        for (int y = 0; y < sheet.frameHeight; ++y) {
            for (int x = 0; x < sheet.frameWidth; ++x) {
                const int clear = seeThrough[size_t(y * sheet.frameWidth + x)];
                coverage.clearInFrame += clear == 255 ? 1 : 0;
                if (x >= box.x && x < box.Right() && y >= box.y && y < box.Bottom()) {
                    ++coverage.inBox;
                    coverage.solidInBox += clear <= 128 ? 1 : 0;
                }
            }
        }
        return coverage;
    }
};

TEST_F(DrawnPicturesTest, EveryBodyCoversItsCollisionBox) {
    for (int index = 0; index < int(manifest::kCatalogue.size()); ++index) {
        const kit::Placement& place = kit::kPlacements[size_t(index)];
        // The dying hero's 1x1 box is a token: he collides with nothing.
        if (!place.HasBox() || place.width * place.height < 4)
            continue;
        SCOPED_TRACE(manifest::kCatalogue[size_t(index)].name);
        const Coverage coverage = Measure(index);
        // The heart pickup's box lies above its picture, which the game draws
        // below its point; nothing of it is on the frame to look at.
        if (coverage.inBox == 0)
            continue;
        // At least half opaque, which leaves out the soft glows round fire and shots.
        EXPECT_GE(coverage.solidInBox * 100, coverage.inBox * 45)
            << coverage.solidInBox << " of " << coverage.inBox << " box pixels drawn";
    }
}

TEST_F(DrawnPicturesTest, EverySheetHasATransparentBackground) {
    for (int index = 0; index < int(manifest::kCatalogue.size()); ++index) {
        SCOPED_TRACE(manifest::kCatalogue[size_t(index)].name);
        EXPECT_GT(Measure(index).clearInFrame, 0);
    }
}

// The intro draws these over a picture behind them: the eruption over the
// volcano, Kobi and his pistol over the landing site. Each leaves its
// corners and much of its frame clear, and draws its subject solid.
TEST_F(DrawnPicturesTest, IntroPicturesLaidOverOthersAreClearAroundTheirSubject) {
    for (const char* name : {"vulkanutbrott", "landat_ledsen", "landat_arg", "landat_pistol"}) {
        const manifest::Picture& picture = PictureNamed(manifest::kIntroPictures, name);
        SCOPED_TRACE(picture.path);
        const int w = picture.frameWidth, h = picture.frameHeight;
        const std::vector<int> clear = SeeThrough(std::string(picture.path), w, h);
        for (const int y : {3, h - 4}) {
            for (const int x : {3, w - 4})
                EXPECT_EQ(clear[size_t(y * w + x)], 255) << x << "," << y;
        }
        int seeThrough = 0, solid = 0;
        for (const int c : clear) {
            seeThrough += c == 255 ? 1 : 0;
            solid += c == 0 ? 1 : 0;
        }
        EXPECT_GE(seeThrough * 100, w * h * 30) << seeThrough << " clear pixels";
        EXPECT_GE(solid * 100, w * h * 10) << solid << " solid pixels";
    }
}

// The intro blinks one picture of a pair over the other, so the two show one
// scene and differ only where something moves.
TEST_F(DrawnPicturesTest, BlinkingIntroPairsDifferOnlyWhereSomethingMoves) {
    const char* const pairs[][2] = {{"halleri_1_1", "halleri_1_2"}, {"halleri_2_1", "halleri_2_2"}};
    for (const auto& pair : pairs) {
        SCOPED_TRACE(pair[0]);
        // The screen's height: as much as the game ever shows of them at once.
        const int w = PictureNamed(manifest::kIntroPictures, pair[0]).frameWidth, h = 768;
        const std::vector<DWORD> first = DrawOver(
            std::string(PictureNamed(manifest::kIntroPictures, pair[0]).path), w, h, 0xFF000000);
        const std::vector<DWORD> second = DrawOver(
            std::string(PictureNamed(manifest::kIntroPictures, pair[1]).path), w, h, 0xFF000000);
        int differing = 0;
        for (size_t i = 0; i < first.size(); ++i)
            differing += first[i] != second[i] ? 1 : 0;
        EXPECT_GT(differing, 0);
        EXPECT_LT(differing * 100, w * h * 15) << differing << " pixels differ";
    }
}

// They are laid over the world: a translucent band behind the lettering, the
// rest left clear so the frozen world shows.
TEST_F(DrawnPicturesTest, GameOverAndWinPicturesLeaveTheWorldVisible) {
    for (const manifest::Picture& picture : {manifest::kGameOver, manifest::kWinScreen}) {
        SCOPED_TRACE(picture.path);
        const std::vector<int> clear =
            SeeThrough(std::string(picture.path), picture.frameWidth, picture.frameHeight);
        const auto at = [&](int x, int y) { return clear[size_t(y * picture.frameWidth + x)]; };
        EXPECT_EQ(at(10, 10), 255);
        EXPECT_EQ(at(picture.frameWidth - 10, picture.frameHeight - 10), 255);
        const int band = at(10, picture.frameHeight / 2);
        EXPECT_GT(band, 0);
        EXPECT_LT(band, 255);
    }
}

// The border is drawn at the top of the screen, under the portrait and the
// hearts, and again at the bottom, bare. Its left part, where they lie at
// the top, is plain panel: no dark hollow waits there for a portrait or
// hearts that the lower copy never gets.
TEST_F(DrawnPicturesTest, TheBordersLeftPartIsPlainPanelForItsBareLowerCopy) {
    const manifest::Picture& border = manifest::kBorder;
    const std::vector<DWORD> pixels =
        DrawOver(std::string(border.path), border.frameWidth, border.frameHeight, 0xFFFFFFFF);
    // Past the longest row of hearts; inside the frame's rims and rivets.
    constexpr int kRight = 420, kTop = 24, kBottom = 104;
    // As dark as the carving's shadow: what a hollow cut into the panel is.
    const auto dark = [](DWORD p) {
        return std::max({(p >> 16) & 0xFF, (p >> 8) & 0xFF, p & 0xFF}) <= 0x2E;
    };
    int darkPixels = 0;
    for (int y = kTop; y < kBottom; ++y) {
        for (int x = 0; x < kRight; ++x)
            darkPixels += dark(pixels[size_t(y * border.frameWidth + x)]) ? 1 : 0;
    }
    EXPECT_LT(darkPixels * 100, kRight * (kBottom - kTop) * 3) << darkPixels << " dark pixels";
}

// The game counts an item as hovered inside these boxes, in the item's own
// frame (bounds inclusive); what the player sees as the item must be there.
struct ItemBox {
    const char* file;
    int left, right, top, bottom;
};
constexpr ItemBox kItemBoxes[] = {
    {"start_tiled_ny", 10, 140, 11, 35},
    {"credits_tiled_ny", 0, 212, 0, 48},
    {"help_tiled_ny", 0, 128, 0, 64},
    {"quit_tiled", 10, 110, 5, 35},
};

TEST_F(DrawnPicturesTest, EachMenuItemsLettersLieInItsHoverBox) {
    for (const ItemBox& item : kItemBoxes) {
        SCOPED_TRACE(item.file);
        const manifest::Picture& picture = PictureNamed(manifest::kMenuPictures, item.file);
        const std::vector<int> clear =
            SeeThrough(std::string(picture.path), picture.frameWidth, picture.frameHeight);
        int solid = 0, inBox = 0, left = picture.frameWidth, right = 0;
        for (int y = 0; y < picture.frameHeight; ++y) {
            for (int x = 0; x < picture.frameWidth; ++x) {
                if (clear[size_t(y * picture.frameWidth + x)] > 128)
                    continue;
                ++solid;
                inBox += x >= item.left && x <= item.right && y >= item.top && y <= item.bottom;
                left = std::min(left, x);
                right = std::max(right, x);
            }
        }
        // Only the outlines and the drop shadow reach out of the box.
        EXPECT_GE(inBox * 100, solid * 80) << inBox << " of " << solid << " pixels in the box";
        EXPECT_GE((right - left) * 100, (item.right - item.left) * 75) << left << ".." << right;
    }
}

// The game puts the pointer picture's top-left corner on the mouse position.
TEST_F(DrawnPicturesTest, ThePointersTipIsItsTopLeftPixel) {
    const manifest::Picture& pointer = PictureNamed(manifest::kMenuPictures, "pil");
    const std::vector<int> clear =
        SeeThrough(std::string(pointer.path), pointer.frameWidth, pointer.frameHeight);
    const auto at = [&](int x, int y) { return clear[size_t(y * pointer.frameWidth + x)]; };
    EXPECT_LT(at(0, 0), 200);
    EXPECT_EQ(at(2, 3), 0);
    EXPECT_EQ(at(3, 0), 255);
    EXPECT_EQ(at(0, 40), 255);
}

// The bars, and the fader the intro stretches over the whole screen, hide
// everything behind them.
TEST_F(DrawnPicturesTest, TheBarsAndTheFaderArePlainOpaqueBlack) {
    for (const manifest::Picture& picture : {PictureNamed(manifest::kMenuPictures, "svart"),
                                             PictureNamed(manifest::kIntroPictures, "svart"),
                                             PictureNamed(manifest::kIntroPictures, "svart2")}) {
        SCOPED_TRACE(picture.path);
        const std::vector<DWORD> pixels = DrawOver(std::string(picture.path), picture.frameWidth,
                                                   picture.frameHeight, 0xFFFFFFFF);
        EXPECT_TRUE(std::ranges::all_of(pixels, [](DWORD p) { return (p & 0xFFFFFF) == 0; }));
    }
}

}  // namespace
