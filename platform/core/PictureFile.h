// A picture file as the texture layer sees it: its size read from its header,
// and its pixels decoded in the background.
#pragma once

#include <SDL.h>

#include <string>

#include "platform/core/BackgroundTask.h"

namespace platform {

// The width and height from a PNG's header; false for a file that is not a PNG.
bool ReadPngSize(const std::string& nativePath, int& width, int& height);

// The decoded pixels of one picture file.
class PictureDecode : public BackgroundTask {
  public:
    explicit PictureDecode(std::string nativePath) : path(std::move(nativePath)) {}
    ~PictureDecode() override;

    // After Run: the pixels, handed over to the caller; null when the file
    // could not be decoded.
    SDL_Surface* TakeSurface();
    // After Run: true when no pixel is see-through at all.
    bool Opaque() const { return opaque; }

  private:
    void Work() override;

    std::string path;
    SDL_Surface* surface = nullptr;
    bool opaque = false;
};

}  // namespace platform
