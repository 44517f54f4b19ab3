/*
 * Fills the catalogue in manifest order, which the Sheet indices rely on.
 */
#include "assets/TextureContainer.h"

#include "assets/AssetManifest.h"

void TextureContainer::Load() {
    std::vector<AnimationSheet> loaded;
    loaded.reserve(manifest::kCatalogue.size());
    for (const manifest::Sheet& sheet : manifest::kCatalogue) {
        loaded.emplace_back(std::string(sheet.name), sheet.frameCount, sheet.frameWidth,
                            sheet.frameHeight, sheet.fps);
    }
    vTextures = std::move(loaded);
}

void TextureContainer::FreeTextures() {
    // The sheets stay in the vector, so Load must run before they are drawn again.
    for (AnimationSheet& sheet : vTextures)
        sheet.FreeTexture();
}
