#include <sstream>

#include "platform/Paths.h"
#include "platform/RegularFile.h"
#include "platform/hgeanim.h"
#include "world/Level.h"
#include "world/LevelReader.h"
#include "world/Placements.h"

namespace {
// Every tile image runs at this rate, whatever its picture.
constexpr int kTileFps = 10;
}  // namespace

bool Level::Load(std::string name) {
    const std::string Filename = "Levels\\" + name + ".tuvilvl";
    // Read whole first: a file that cannot be read to its end, or is too large,
    // counts as one that cannot be opened.
    std::string text;
    if (!ReadRegularFile(NativePath(Filename), kMaxFileBytes, text))
        return false;
    std::istringstream LoadStream(std::move(text));

    // What a previous load left; its monsters stay listed.
    FreeImages();
    FreeGrids();
    std::vector<ImageRecord> records;
    if (!LevelReader(LoadStream, *this).Read(records))
        return false;

    std::vector<AnimationSheet> vTexture;
    for (const ImageRecord& record : records) {
        vTexture.emplace_back(record.name, record.frameCount, record.frameWidth, record.frameHeight,
                              kTileFps);
    }
    images = vTexture;
    imageCount = int(images.size());
    for (const AnimationSheet& image : images) {
        auto* animation = new hgeAnimation(image.texture, image.frameCount, float(kTileFps), 0, 0,
                                           float(image.frameWidth), float(image.frameHeight));
        tileAnimations.push_back(animation);
        if (image.frameCount > 1)
            animation->Play();
    }

    // Every placed object is built with the hero.
    if (hero) {
        for (const Placement& placement : kPlacements) {
            if (Monster* placed = CreatePlacedObject(placement, hero))
                monsters.push_back(placed);
        }
    }
    return true;
}
