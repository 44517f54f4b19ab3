// Textures the game has freed, kept so that a picture loaded again soon after
// (a level change or a fresh game frees every picture and loads the same ones
// at once) needs no decoding: keyed by file, oldest dropped first beyond a
// bound of memory, all dropped at the end of each frame step and at shutdown.
#pragma once

#include <cstddef>
#include <list>
#include <memory>

#include "platform/core/FileIdentity.h"
#include "platform/core/PictureFile.h"
#include "platform/core/Screen.h"

namespace platform {

// An uploaded texture, or the decoding of one still under way.
struct KeptTexture {
    FileIdentity file;
    ScreenTexture* texture = nullptr;
    int width = 0;
    int height = 0;
    bool opaque = false;
    std::shared_ptr<PictureDecode> decoding;
    bool ahead = false;  // decoded ahead and not drawn yet

    std::size_t Bytes() const { return std::size_t(width) * std::size_t(height) * 4; }
    explicit operator bool() const { return texture || decoding; }
};

class TextureCache {
  public:
    explicit TextureCache(std::size_t boundBytes) : bound(boundBytes) {}
    ~TextureCache() { Clear(); }
    TextureCache(const TextureCache&) = delete;
    TextureCache& operator=(const TextureCache&) = delete;

    // Takes ownership; drops the oldest kept textures beyond the bound.
    void Keep(KeptTexture texture);
    // The texture kept for this file, handed back to the caller; an empty one
    // when none is kept.
    KeptTexture Take(const FileIdentity& file);
    void Clear();
    std::size_t Bytes() const { return bytes; }

  private:
    std::size_t bound;
    std::size_t bytes = 0;
    std::list<KeptTexture> kept;  // oldest first
};

}  // namespace platform
