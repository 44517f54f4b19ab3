// A picture file as the texture layer sees it: its size read from its header,
// and its pixels decoded in the background.
#pragma once

#include <string>

#include "platform/core/BackgroundTask.h"
#include "platform/core/Screen.h"

namespace platform {

// The width and height from a PNG's header; false for a file that is not a PNG.
bool ReadPngSize(const std::string& nativePath, int& width, int& height);

// The decoded pixels of one picture file.
class PictureDecode : public BackgroundTask {
  public:
    explicit PictureDecode(std::string nativePath) : path(std::move(nativePath)) {}
    // After Run: the pixels, handed over to the caller; none when the file
    // could not be decoded.
    Pixels TakePixels() { return std::move(pixels); }
    // After Run: true when no pixel is see-through at all.
    bool Opaque() const { return opaque; }

  private:
    void Work() override;

    std::string path;
    Pixels pixels;
    bool opaque = false;
};

}  // namespace platform
