// The logical screen in windows of other sizes and shapes: the screen's colour
// fills what SDL's viewport covers, and every pixel outside it is a black bar,
// down to a bar less than a pixel wide.
#include <SDL.h>
#include <gtest/gtest.h>

#include "platform/core/Screen.h"
#include "platform/desktop/SdlScreen.h"

namespace {

constexpr std::uint32_t kWhite = 0xFFFFFF;

// The pixel's colour as 0xRRGGBB.
std::uint32_t PixelAt(SDL_Renderer* renderer, int x, int y) {
    SDL_Rect one{x, y, 1, 1};
    std::uint32_t pixel = 0;
    // Read back in the window's pixels, whatever the logical scale.
    SDL_RenderSetLogicalSize(renderer, 0, 0);
    SDL_RenderReadPixels(renderer, &one, SDL_PIXELFORMAT_RGB888, &pixel, 4);
    SDL_RenderSetLogicalSize(renderer, 1024, 768);
    return pixel & 0xFFFFFF;
}

TEST(ScreenBarsTest, WhatTheScreenDoesNotCoverIsBlack) {
    const struct {
        int width, height;
        bool barsBelow, barsBeside;
    } cases[] = {
        {1024, 768, false, false}, {2048, 1536, false, false},
        {1002, 752, true, false},  // scaled, half a pixel short of the bottom
        {1366, 768, false, true},  {1000, 900, true, false},
    };
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
        SDL_Window* window = SDL_CreateWindow("bars", 0, 0, c.width, c.height, SDL_WINDOW_HIDDEN);
        ASSERT_NE(window, nullptr) << SDL_GetError();
        SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
        ASSERT_NE(renderer, nullptr) << SDL_GetError();
        SDL_RenderSetLogicalSize(renderer, 1024, 768);
        platform::desktop::UseRenderer(renderer);
        platform::backend::ClearScreen(kWhite);
        EXPECT_EQ(PixelAt(renderer, c.width / 2, c.height / 2), kWhite);
        EXPECT_EQ(PixelAt(renderer, c.width / 2, c.height - 1), c.barsBelow ? 0 : kWhite);
        EXPECT_EQ(PixelAt(renderer, c.width - 1, c.height / 2), c.barsBeside ? 0 : kWhite);
        platform::desktop::UseRenderer(nullptr);
        SDL_DestroyRenderer(renderer);
        SDL_DestroyWindow(window);
    }
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

}  // namespace
