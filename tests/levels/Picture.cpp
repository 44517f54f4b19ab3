/*
 * Decodes an image file through SDL_image and copies it into tightly packed rows of 32-bit pixels,
 * leaving the picture empty if loading or converting fails.
 */
#include "tests/levels/Picture.h"

#include <SDL.h>
#include <SDL_image.h>

Picture Picture::Read(const std::string& path) {
    Picture picture;
    SDL_Surface* loaded = IMG_Load(path.c_str());
    if (!loaded)
        return picture;
    // Files come in different pixel formats; after this each pixel is one 32-bit value with alpha
    // on top.
    SDL_Surface* argb = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(loaded);
    if (!argb)
        return picture;
    picture.width = argb->w;
    picture.height = argb->h;
    for (int y = 0; y < argb->h; ++y) {
        // Rows lie pitch bytes apart, which can be more than 4 * w, so each row's start is worked
        // out in bytes.
        const auto* row = reinterpret_cast<const std::uint32_t*>(
            static_cast<const std::uint8_t*>(argb->pixels) + y * argb->pitch);
        picture.pixels.insert(picture.pixels.end(), row, row + argb->w);
    }
    SDL_FreeSurface(argb);
    return picture;
}
