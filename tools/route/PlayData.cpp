#include "tools/route/PlayData.h"

#include <SDL.h>
#include <SDL_image.h>

#include <string>

namespace {

constexpr const char* kIntroPictures[] = {"rymd_1.png", "rymdskepp_1.png"};

void WriteBlackPng(const std::filesystem::path& file) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 4, 4, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_FillRect(surface, nullptr, SDL_MapRGBA(surface->format, 0, 0, 0, 255));
    IMG_SavePNG(surface, file.string().c_str());
    SDL_FreeSurface(surface);
}

}  // namespace

void CopyPlayData(const std::filesystem::path& built, const std::filesystem::path& copy) {
    namespace fs = std::filesystem;
    fs::copy(built, copy, fs::copy_options::recursive | fs::copy_options::overwrite_existing);
    const fs::path intro = copy / "GameImages" / "Intro";
    fs::create_directories(intro);
    for (const char* name : kIntroPictures) {
        if (!fs::exists(intro / name))
            WriteBlackPng(intro / name);
    }
}
