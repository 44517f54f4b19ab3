/*
 * Judges a picture by its declared size and by the last bytes of its file, without decoding it.
 */
#include "platform/core/PictureCheck.h"

#include <cstring>
#include <fstream>

namespace platform {

bool PictureFitsRenderer(int width, int height, int maxTextureSide) {
    const int maxSide = maxTextureSide > 0 ? maxTextureSide : kMaxPictureSide;
    // The product is taken in 64 bits, as two large sides could overflow an int. 8192 by 8192 is
    // exactly kMaxPicturePixels and passes; 16384 by 16384 keeps to the default side but has four
    // times too many pixels.
    return width > 0 && height > 0 && width <= maxSide && height <= maxSide &&
           std::int64_t(width) * height <= kMaxPicturePixels;
}

bool PngEndsWhole(const std::string& nativePath) {
    // The closing chunk: no data, its type, and the checksum of its type.
    static constexpr char kEnd[] = "\0\0\0\0IEND\xAE\x42\x60\x82";
    // Less one for the literal's own closing null, which leaves 12 bytes.
    constexpr std::streamoff kLength = sizeof kEnd - 1;
    std::ifstream file(nativePath, std::ios::binary | std::ios::ate);
    char tail[kLength] = {};
    // The file was opened at its end, so tellg gives its size; a file under 12 bytes is turned
    // down before the seek.
    return file && file.tellg() >= kLength && file.seekg(-kLength, std::ios::end) &&
           file.read(tail, kLength) && std::memcmp(tail, kEnd, kLength) == 0;
}

}  // namespace platform
