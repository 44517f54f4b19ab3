// Pictures decoded by stb_image: the browser's build has no SDL_image.
#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#define STBI_NO_STDIO_FAILURE_STRINGS
#include <stb_image.h>

#include <cstring>
#include <memory>

#include "platform/core/Screen.h"

namespace platform::backend {

// Pixels as RGBA bytes, which WebGL takes as they are.
bool DecodePicture(const std::string& nativePath, Pixels& pixels) {
    int width = 0, height = 0, channels = 0;
    const std::unique_ptr<stbi_uc, void (*)(void*)> decoded(
        stbi_load(nativePath.c_str(), &width, &height, &channels, 4), stbi_image_free);
    if (!decoded || width <= 0 || height <= 0)
        return false;
    pixels.width = width;
    pixels.height = height;
    pixels.data.resize(std::size_t(width) * std::size_t(height));
    std::memcpy(pixels.data.data(), decoded.get(), pixels.data.size() * 4);
    return true;
}

}  // namespace platform::backend
