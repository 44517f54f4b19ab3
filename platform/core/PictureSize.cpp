/*
 * Decides whether a picture can become a single texture of the given renderer, by its sides and by
 * its total number of pixels.
 */
#include "platform/core/PictureSize.h"

namespace platform {

bool PictureFitsRenderer(int width, int height, SDL_Renderer* renderer) {
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(renderer, &info);
    // A limit of 0, also left by a failed query as info starts zeroed, falls back to the constant.
    const int maxWidth = info.max_texture_width > 0 ? info.max_texture_width : kMaxPictureSide;
    const int maxHeight = info.max_texture_height > 0 ? info.max_texture_height : kMaxPictureSide;
    return width > 0 && height > 0 && width <= maxWidth && height <= maxHeight &&
           std::int64_t(width) * height <= kMaxPicturePixels;
}

}  // namespace platform
