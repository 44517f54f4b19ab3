/*
 * Checks the tile pictures on disk, pixel by pixel, for both themes. A TileSet lists the images
 * and names their files, PathOf turns a name into a path, and Picture reads the file back for the
 * tests to measure. The tests cover the size of the strips, repainting to the same bytes, outlines
 * and seams between ground cells, animation, the joins between backdrop blocks, and the contrast
 * between ground and backdrop. They read the pictures already built in the data folder; the
 * repainting test writes its own set to a temporary folder.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "tests/levels/Picture.h"
#include "tests/support/TempFolder.h"
#include "tools/levels/GroundShape.h"
#include "tools/levels/TileSet.h"
#include "tools/levels/tiles/TilePainter.h"

namespace {

// Laid out as 0xAARRGGBB like Picture's pixels and compared exactly, so it has to change together
// with the outline colour the painter uses.
constexpr std::uint32_t kOutline = 0xFF1B1424;
const Theme kThemes[] = {Theme::Forest, Theme::Crystal};

// Picture names use backslashes between folders; they become slashes so that the path works on
// every platform.
std::string PathOf(const TileSet& tiles, const TileImage& image,
                   const std::filesystem::path& folder = ROZ_DATA_DIR) {
    std::string name = tiles.PictureName(image) + ".png";
    std::replace(name.begin(), name.end(), '\\', '/');
    return (folder / name).string();
}

// The key must belong to the set, because what Find returns is used as an index without a check.
Picture Built(const TileSet& tiles, const std::string& key) {
    return Picture::Read(PathOf(tiles, tiles.Images()[size_t(tiles.Find(key))]));
}

std::string Bytes(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    std::stringstream bytes;
    bytes << file.rdbuf();
    return bytes.str();
}

TEST(TilePicturesTest, EveryPictureIsBuiltAsAStripOfItsFrames) {
    for (Theme theme : kThemes) {
        const TileSet tiles(theme);
        for (const TileImage& image : tiles.Images()) {
            SCOPED_TRACE(tiles.PictureName(image));
            // Frames lie side by side, so three frames 32 wide make a strip of 96. A picture that
            // cannot be read is 0 x 0 and fails here on its size.
            const Picture picture = Picture::Read(PathOf(tiles, image));
            EXPECT_EQ(picture.width, image.frames * image.width);
            EXPECT_EQ(picture.height, image.height);
            // Larger pictures would not reach into the view from outside it.
            EXPECT_LE(image.width, 192);
            EXPECT_LE(image.height, 192);
        }
    }
}

// Compares a fresh painting with the built files, so it fails both when painting varies from run
// to run and when the painter has changed but the pictures were not built again.
TEST(TilePicturesTest, PaintingAgainGivesTheSameBytes) {
    TempFolder folder;
    for (Theme theme : kThemes) {
        std::string error;
        ASSERT_TRUE(PaintTileSet(theme, folder.path(), error)) << error;
        const TileSet tiles(theme);
        for (const TileImage& image : tiles.Images()) {
            EXPECT_EQ(Bytes(PathOf(tiles, image, folder.path())), Bytes(PathOf(tiles, image)))
                << tiles.PictureName(image);
        }
    }
}

TEST(TilePicturesTest, TheFortySevenGroundShapesAreDistinct) {
    const std::vector<GroundShape> shapes = GroundShape::All();
    EXPECT_EQ(shapes.size(), 47u);
    // Equal keys fall together in the set, so equal sizes prove that no two shapes share a key.
    // Pictures are found by that key, and two shapes with the same one would get the same picture.
    std::set<std::string> keys;
    for (const GroundShape& shape : shapes)
        keys.insert(shape.Key());
    EXPECT_EQ(keys.size(), shapes.size());
}

// Cells join without a seam: a side facing open air carries the outline, a
// side joined to more ground is opaque to its edge and has none.
TEST(TilePicturesTest, GroundIsOutlinedOnItsOpenSidesOnly) {
    for (Theme theme : kThemes) {
        const TileSet tiles(theme);
        for (const GroundShape& shape : GroundShape::All()) {
            SCOPED_TRACE(shape.Key());
            const Picture picture = Built(tiles, shape.Key());
            // Stops the test if the picture is missing or of another width, since the fixed
            // coordinates below would then read outside its pixels.
            ASSERT_EQ(picture.width, 32);
            // Each side's middle, clear of the corners: its edge pixel and the
            // pixel inside the outline's two-pixel band.
            for (int along = 11; along <= 20; ++along) {
                // The sides go top, right, bottom, left, and shape.open is read with the same
                // index, so the order here must match the order there. For along = 11 the edge
                // pixels are (11, 0), (31, 11), (11, 31) and (0, 11).
                const int edge[4][2] = {{along, 0}, {31, along}, {along, 31}, {0, along}};
                const int inside[4][2] = {{along, 1}, {30, along}, {along, 30}, {1, along}};
                for (int side = 0; side < 4; ++side) {
                    const auto [x, y] = edge[side];
                    if (shape.open[size_t(side)]) {
                        // The open side is tested one pixel in, at row 1 for the top, and not on
                        // the edge pixel itself.
                        EXPECT_EQ(picture.At(inside[side][0], inside[side][1]), kOutline)
                            << "side " << side;
                    } else {
                        // A joined side must be solid right to its edge, or the backdrop would
                        // show through between two ground cells.
                        EXPECT_EQ(picture.Alpha(x, y), 255) << "side " << side;
                        EXPECT_NE(picture.At(x, y), kOutline) << "side " << side;
                    }
                }
            }
        }
    }
}

TEST(TilePicturesTest, AnimatedPicturesMove) {
    for (Theme theme : kThemes) {
        const TileSet tiles(theme);
        for (const TileImage& image : tiles.Images()) {
            if (image.frames == 1)
                continue;
            SCOPED_TRACE(tiles.PictureName(image));
            const Picture picture = Picture::Read(PathOf(tiles, image));
            // Holds each frame as its full list of pixels, so equal frames count once. Frames may
            // repeat: a run of A, B, A, C leaves three entries, and two are enough to prove
            // movement.
            std::set<std::vector<std::uint32_t>> frames;
            for (int frame = 0; frame < image.frames; ++frame) {
                std::vector<std::uint32_t> pixels;
                for (int y = 0; y < image.height; ++y) {
                    for (int x = 0; x < image.width; ++x)
                        pixels.push_back(picture.At(frame * image.width + x, y));
                }
                frames.insert(pixels);
            }
            EXPECT_GE(frames.size(), 2u);
        }
    }
}

// Any block of backdrop may stand beside any other: they are opaque, their
// left and right edges are one colour, and blocks stacked in a band run on.
TEST(TilePicturesTest, BackdropBlocksJoinEachOther) {
    const auto column = [](const Picture& picture, int x) {
        std::vector<std::uint32_t> pixels;
        for (int y = 0; y < picture.height; ++y)
            pixels.push_back(picture.At(x, y));
        return pixels;
    };
    const auto row = [](const Picture& picture, int y) {
        // The pixels are packed row after row: with a width of 128, row 2 is entries 256 to 383.
        return std::vector<std::uint32_t>(picture.pixels.begin() + y * picture.width,
                                          picture.pixels.begin() + (y + 1) * picture.width);
    };
    for (Theme theme : kThemes) {
        const TileSet tiles(theme);
        for (const std::string& kind : tiles.BackdropKinds()) {
            // Variant 1 serves as the block above: the top row of each variant, its own included,
            // is compared with the bottom row of this one.
            const Picture first = Built(tiles, TileSet::BackdropKey(kind, 1));
            for (int variant = 1; variant <= TileSet::kBackdropVariants; ++variant) {
                SCOPED_TRACE(kind + std::to_string(variant));
                const Picture block = Built(tiles, TileSet::BackdropKey(kind, variant));
                EXPECT_TRUE(std::all_of(block.pixels.begin(), block.pixels.end(),
                                        [](std::uint32_t pixel) { return pixel >> 24 == 0xFF; }));
                const std::vector<std::uint32_t> left = column(block, 0);
                // If the first pixel's colour occurs as often as the block is high, the whole
                // column has that one colour. The next check asks the same of the right edge by
                // comparing it with the left.
                EXPECT_EQ(std::count(left.begin(), left.end(), left.front()), block.height);
                EXPECT_EQ(column(block, block.width - 1), left);
                EXPECT_EQ(row(block, 0), row(first, first.height - 1));
            }
        }
    }
    // The change from one backdrop to another is tested on the forest's woods and cave. Its top
    // row must continue the bottom row of the woods and its bottom row must lead into the top row
    // of the cave, so it fits between the two without a seam.
    const TileSet forest(Theme::Forest);
    const Picture woods = Built(forest, TileSet::BackdropKey("woods", 1));
    const Picture cave = Built(forest, TileSet::BackdropKey("cave", 1));
    for (int variant = 1; variant <= TileSet::kTransitionVariants; ++variant) {
        const Picture change = Built(forest, TileSet::TransitionKey("woods", "cave", variant));
        EXPECT_EQ(row(change, 0), row(woods, woods.height - 1));
        EXPECT_EQ(row(change, change.height - 1), row(cave, 0));
        // The line between woods and rock meets both edges at one height: the
        // edge columns differ at most in the pixels it crosses.
        const std::vector<std::uint32_t> left = column(change, 0);
        const std::vector<std::uint32_t> right = column(change, change.width - 1);
        int differing = 0;
        // Compares the two edges row by row; each row where they differ adds 1.
        for (size_t y = 0; y < left.size(); ++y)
            differing += left[y] != right[y];
        EXPECT_LE(differing, 2);
    }
}

// The relative luminance of the opaque pixels of a picture's first frame,
// averaged: 0 black .. 1 white.
double MeanLuminance(const Picture& picture, int frameWidth) {
    // Undoes the sRGB curve, because averages and weights hold for linear light only. Dark values
    // use the straight part: 10 / 255 is about 0.039 and is divided by 12.92, while 11 / 255,
    // about 0.043, already takes the power.
    const auto linear = [](std::uint32_t channel) {
        const double c = channel / 255.0;
        return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    double sum = 0;
    int count = 0;
    for (int y = 0; y < picture.height; ++y) {
        for (int x = 0; x < frameWidth; ++x) {
            const std::uint32_t p = picture.At(x, y);
            // Pixels that are not fully opaque are left out, since what they look like depends on
            // what lies behind them.
            if (p >> 24 != 255)
                continue;
            // The three weights add up to 1, so a white pixel counts as 1.
            sum += 0.2126 * linear((p >> 16) & 0xFF) + 0.7152 * linear((p >> 8) & 0xFF) +
                   0.0722 * linear(p & 0xFF);
            ++count;
        }
    }
    // A picture without an opaque pixel gives 0 instead of a division by zero.
    return count ? sum / count : 0;
}

// What can be stood on stands out from the rock behind it at a glance: every
// ground, platform and bridge picture against the brightest block of
// backdrop, by the contrast ratio of their mean luminance.
TEST(TilePicturesTest, WhatCanBeStoodOnStandsOutFromTheBackdrop) {
    const auto startsWith = [](const std::string& key, const char* prefix) {
        // Searching backwards from position 0 can match only at the very start of the key.
        return key.rfind(prefix, 0) == 0;
    };
    for (Theme theme : kThemes) {
        const TileSet tiles(theme);
        // The brightest block has to be known before any ground is judged, so the images are gone
        // through twice.
        double brightestBackdrop = 0;
        for (const TileImage& image : tiles.Images()) {
            if (startsWith(image.key, "backdrop_")) {
                brightestBackdrop =
                    std::max(brightestBackdrop,
                             MeanLuminance(Picture::Read(PathOf(tiles, image)), image.width));
            }
        }
        // A value of 0 would mean that no backdrop was found or read, and the ratios below would
        // then be measured against nothing.
        ASSERT_GT(brightestBackdrop, 0);
        for (const TileImage& image : tiles.Images()) {
            if (!startsWith(image.key, "ground_") && !startsWith(image.key, "platform_") &&
                !startsWith(image.key, "bridge_"))
                continue;
            SCOPED_TRACE(tiles.PictureName(image));
            const double ground = MeanLuminance(Picture::Read(PathOf(tiles, image)), image.width);
            // The contrast ratio adds 0.05 to both sides, which also keeps it finite against
            // black. With a backdrop at 0.05 the ground needs at least 0.25, as 0.30 / 0.10 is 3.
            EXPECT_GE((ground + 0.05) / (brightestBackdrop + 0.05), 3.0);
        }
    }
}

}  // namespace
