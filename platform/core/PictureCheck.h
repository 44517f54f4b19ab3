// Whether the engine takes a picture file at all, judged before any pixel is
// decoded: a damaged or hostile file declaring a huge size would otherwise
// take gigabytes and seconds before the renderer refused it, and one cut
// short would get a texture that never has pixels.
#pragma once

#include <cstdint>
#include <string>

namespace platform {

// The most pixels of one picture (the game's largest has two million), and
// the longest side where the renderer names no limit of its own.
constexpr std::int64_t kMaxPicturePixels = std::int64_t(64) << 20;
constexpr int kMaxPictureSide = 16384;

// True for a size within the renderer's largest texture and kMaxPicturePixels.
bool PictureFitsRenderer(int width, int height, int maxTextureSide);
// True when the file ends with a PNG's closing chunk, as one written whole does.
bool PngEndsWhole(const std::string& nativePath);

}  // namespace platform
