/*
 * Reads a PNG's size from its first bytes and decodes whole pictures with SDL_image. ReadPngSize
 * needs no decoding, so a size can be judged first. Work loads path into a surface and notes
 * whether it is opaque; PictureDecode owns that surface until TakeSurface hands it over, and
 * otherwise frees it when destroyed.
 */
#include "platform/core/PictureFile.h"

#include <SDL_image.h>

#include <array>
#include <fstream>
#include <utility>

namespace platform {
namespace {

// Bytes 0, 0, 2, 128 give 640. Each is widened before its shift, so the top one cannot run into a
// sign bit.
std::uint32_t BigEndian(const unsigned char* bytes) {
    return std::uint32_t(bytes[0]) << 24 | std::uint32_t(bytes[1]) << 16 |
           std::uint32_t(bytes[2]) << 8 | std::uint32_t(bytes[3]);
}

bool IsOpaque(SDL_Surface* surface) {
    const SDL_PixelFormat* format = surface->format;
    if (!format->Amask)
        return true;
    if (format->BytesPerPixel != 4)
        return false;  // drawn with blending, as any picture may be
    for (int y = 0; y < surface->h; ++y) {
        // Rows are stepped by pitch, not width, as they may be padded.
        const auto* row = reinterpret_cast<const Uint32*>(
            static_cast<const Uint8*>(surface->pixels) + y * surface->pitch);
        for (int x = 0; x < surface->w; ++x) {
            if ((row[x] & format->Amask) != format->Amask)
                return false;
        }
    }
    return true;
}

}  // namespace

bool ReadPngSize(const std::string& nativePath, int& width, int& height) {
    static constexpr unsigned char kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    // Holds the signature (8 bytes), the first chunk's length and type (4 each), then width and
    // height (4 each).
    std::array<unsigned char, 24> header{};
    std::ifstream file(nativePath, std::ios::binary);
    if (!file.read(reinterpret_cast<char*>(header.data()), header.size()))
        return false;
    if (!std::equal(std::begin(kSignature), std::end(kSignature), header.begin()) ||
        !std::equal(header.begin() + 12, header.begin() + 16, "IHDR")) {
        return false;
    }
    const std::uint32_t w = BigEndian(&header[16]), h = BigEndian(&header[20]);
    // Larger values would not fit an int. On failure width and height are left untouched.
    if (w == 0 || h == 0 || w > 0x7FFFFFFF || h > 0x7FFFFFFF)
        return false;
    width = int(w);
    height = int(h);
    return true;
}

PictureDecode::~PictureDecode() {
    if (surface)
        SDL_FreeSurface(surface);
}

SDL_Surface* PictureDecode::TakeSurface() {
    return std::exchange(surface, nullptr);
}

void PictureDecode::Work() {
    surface = IMG_Load(path.c_str());
    // A picture that failed to load counts as not opaque.
    opaque = surface && IsOpaque(surface);
}

}  // namespace platform
