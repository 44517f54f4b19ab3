// How a backend draws: textures made of decoded pictures, and the game's
// textured quads on its logical screen, which the backend scales into its
// window or canvas. Each backend has its own screen; the engine calls these
// only while one is up.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace platform {

// A decoded picture, rows top first, 32 bits a pixel with the alpha in the
// top 8 (0xFF opaque). The order of the colour channels below it is the
// backend's own: its decoder writes them as its textures read them.
struct Pixels {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> data;
};

// A corner of a quad in logical pixels, its colour as the game gives it
// (0xAARRGGBB, multiplied into the texture's) and its texture coordinates.
struct ScreenVertex {
    float x, y;
    std::uint32_t color;
    float u, v;
};

struct ScreenTexture;  // the backend's own

namespace backend {
// The picture file's pixels; false when it cannot be decoded.
bool DecodePicture(const std::string& nativePath, Pixels& pixels);
// Null when the screen cannot hold it, with the reason in the log.
ScreenTexture* CreateTexture(const Pixels& pixels, const std::string& name);
void DestroyTexture(ScreenTexture* texture);
// The longest texture side the screen takes; 0 when it names no limit.
int MaxTextureSide();
// Fills the logical screen with an opaque colour (0x..RRGGBB), and what lies
// outside it with black.
void ClearScreen(std::uint32_t rgb);
// Corners in the order top left, top right, bottom right, bottom left of the
// texture's rectangle. Without blending the quad replaces what lies below.
void DrawQuad(ScreenTexture* texture, int width, int height, const ScreenVertex (&corners)[4],
              bool blend);
}  // namespace backend

}  // namespace platform
