/*
 * Reads a PNG's size from its first bytes, without decoding, and does the full decoding as a task
 * whose results are taken after it has run.
 */
#include "platform/core/PictureFile.h"

#include <algorithm>
#include <array>
#include <fstream>
#include <utility>

namespace platform {
namespace {

std::uint32_t BigEndian(const unsigned char* bytes) {
    return std::uint32_t(bytes[0]) << 24 | std::uint32_t(bytes[1]) << 16 |
           std::uint32_t(bytes[2]) << 8 | std::uint32_t(bytes[3]);
}

bool IsOpaque(const Pixels& pixels) {
    return std::all_of(pixels.data.begin(), pixels.data.end(),
                       [](std::uint32_t pixel) { return pixel >> 24 == 0xFF; });
}

}  // namespace

bool ReadPngSize(const std::string& nativePath, int& width, int& height) {
    static constexpr unsigned char kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    // The 8 signature bytes, the first chunk's length and type (4 each), then the width at 16 and
    // the height at 20, both big-endian: 00 00 04 00 is 1024.
    std::array<unsigned char, 24> header{};
    std::ifstream file(nativePath, std::ios::binary);
    if (!file.read(reinterpret_cast<char*>(header.data()), header.size()))
        return false;
    if (!std::equal(std::begin(kSignature), std::end(kSignature), header.begin()) ||
        !std::equal(header.begin() + 12, header.begin() + 16, "IHDR")) {
        return false;
    }
    const std::uint32_t w = BigEndian(&header[16]), h = BigEndian(&header[20]);
    // Sizes that are zero or would not fit an int are refused, and the caller's width and height
    // stay untouched.
    if (w == 0 || h == 0 || w > 0x7FFFFFFF || h > 0x7FFFFFFF)
        return false;
    width = int(w);
    height = int(h);
    return true;
}

void PictureDecode::Work() {
    if (!backend::DecodePicture(path, pixels))
        pixels = {};
    // The test for empty data is needed because all_of is true of no pixels, which would call a
    // failed decode opaque.
    opaque = !pixels.data.empty() && IsOpaque(pixels);
}

}  // namespace platform
