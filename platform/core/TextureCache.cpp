/*
 * Holds freed textures in a list and their total size in bytes, which has to change with every
 * entry added or removed.
 */
#include "platform/core/TextureCache.h"

#include <algorithm>

namespace platform {

void TextureCache::Keep(KeptTexture texture) {
    bytes += texture.Bytes();
    kept.push_back(std::move(texture));
    // A texture larger than the bound on its own empties the list and is destroyed at once, itself
    // included.
    while (bytes > bound && !kept.empty()) {
        bytes -= kept.front().Bytes();
        if (kept.front().texture)
            backend::DestroyTexture(kept.front().texture);
        kept.pop_front();
    }
}

KeptTexture TextureCache::Take(const FileIdentity& file) {
    const auto found = std::find_if(kept.begin(), kept.end(),
                                    [&](const KeptTexture& entry) { return entry.file == file; });
    if (found == kept.end())
        return {};
    // Moved out before the erase, which destroys the entry; the screen texture lives on and is now
    // the caller's.
    KeptTexture taken = std::move(*found);
    kept.erase(found);
    bytes -= taken.Bytes();
    return taken;
}

void TextureCache::Clear() {
    for (KeptTexture& entry : kept) {
        if (entry.texture)
            backend::DestroyTexture(entry.texture);
    }
    kept.clear();
    bytes = 0;
}

}  // namespace platform
