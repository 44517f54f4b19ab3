// The game's icon in the desktop's icon theme: Kobi's round portrait at every
// size, drawn to fill each one, and as SVG.
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "tests/support/TempFolder.h"

namespace {

namespace fs = std::filesystem;

// Reads one pixel's opacity, 0 clear to 255 opaque. The pitch counts bytes, so the row is found on
// a byte pointer before the cast to four-byte pixels; the surface must have 32 bits per pixel, and
// x and y must lie inside it, as neither is checked.
Uint8 AlphaAt(SDL_Surface* image, int x, int y) {
    Uint8 r, g, b, a;
    const auto* row = static_cast<const Uint8*>(image->pixels) + y * image->pitch;
    SDL_GetRGBA(reinterpret_cast<const Uint32*>(row)[x], image->format, &r, &g, &b, &a);
    return a;
}

TEST(IconTest, EverySizeIsTheRoundPortraitFillingItsSquare) {
    const fs::path theme = fs::path(ROZ_ICON_DIR) / "hicolor";
    for (const int size : {16, 22, 24, 32, 48, 64, 128, 256, 512}) {
        SCOPED_TRACE(size);
        const std::string folder = std::to_string(size) + "x" + std::to_string(size);
        SDL_Surface* loaded = IMG_Load((theme / folder / "apps" / (ROZ_APP_ID ".png")).c_str());
        ASSERT_NE(loaded, nullptr) << IMG_GetError();
        // A PNG may load in another pixel layout, while AlphaAt reads four bytes per pixel.
        SDL_Surface* image = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
        SDL_FreeSurface(loaded);
        EXPECT_EQ(image->w, size);
        EXPECT_EQ(image->h, size);
        // The inset grows with the icon but is at least one pixel: size 16 gives 0, raised to 1,
        // so the edge samples lie at 1 and 14; size 512 gives 16.
        const int last = size - 1, middle = size / 2, inset = std::max(1, size / 32);
        for (const auto& [x, y] : {std::pair{0, 0}, {last, 0}, {0, last}, {last, last}})
            EXPECT_EQ(AlphaAt(image, x, y), 0) << "corner " << x << "," << y;
        // The centre and a point near the middle of each side: with the clear corners, they show a
        // round shape that reaches all four sides.
        for (const auto& [x, y] : {std::pair{middle, middle},
                                   {middle, inset},
                                   {middle, last - inset},
                                   {inset, middle},
                                   {last - inset, middle}})
            EXPECT_GT(AlphaAt(image, x, y), 128) << "inside the frame at " << x << "," << y;
        SDL_FreeSurface(image);
    }
    const std::string svg = ReadFile(theme / "scalable/apps" / (ROZ_APP_ID ".svg"));
    EXPECT_TRUE(svg.starts_with("<?xml")) << "an SVG file";
    EXPECT_NE(svg.find("viewBox=\"0 0 128 128\""), std::string::npos);
}

}  // namespace
