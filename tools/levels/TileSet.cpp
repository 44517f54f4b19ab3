/*
 * Builds the list of tile pictures a theme has and looks them up by name. The constructor fills
 * the list, and a picture's place in it is the number Find returns, so inserting or moving an Add
 * call renumbers the pictures after it. The constructor takes its backdrop names from the public
 * key builders, so a caller that uses them gets the same spelling.
 */
#include "tools/levels/TileSet.h"

#include <algorithm>

#include "tools/levels/GroundShape.h"

// The match is exact, case included; an unknown name leaves theme as it was.
bool ThemeNamed(std::string_view name, Theme& theme) {
    if (name == "forest") {
        theme = Theme::Forest;
        return true;
    }
    if (name == "crystal") {
        theme = Theme::Crystal;
        return true;
    }
    return false;
}

TileSet::TileSet(Theme tileTheme) : theme(tileTheme) {
    for (const GroundShape& shape : GroundShape::All())
        Add(shape.Key());
    // Long runs of plain ground and plain grass look less tiled with variants.
    Add("ground_x_v2");
    Add("ground_x_v3");
    Add("ground_n_v2");
    Add("lava", 10);

    for (const char* part : {"left", "middle", "right", "single"}) {
        Add(std::string("platform_") + part);
        Add(std::string("bridge_") + part);
    }

    const int block = 32 * kBackdropCells;
    // The order matters: the first kind is the one a map without backdrop lines gets.
    backdropKinds = theme == Theme::Forest ? std::vector<std::string>{"woods", "cave"}
                                           : std::vector<std::string>{"cave", "glow"};
    for (const std::string& kind : backdropKinds) {
        for (int variant = 1; variant <= kBackdropVariants; ++variant)
            Add(BackdropKey(kind, variant), 1, block, block);
    }
    // Only the forest has blocks that join two kinds; with the crystal theme Find returns -1 for a
    // transition key.
    if (theme == Theme::Forest) {
        for (int variant = 1; variant <= kTransitionVariants; ++variant)
            Add(TransitionKey("woods", "cave", variant), 1, block, block);
    }

    // Sizes are in pixels at 32 to a cell, so the long vine is 3 cells tall and the shrine below
    // covers 5 x 4.
    Add("vine_short", 1, 32, 64);
    Add("vine_long", 1, 32, 96);
    Add("stalactite_small");
    Add("stalactite", 1, 32, 64);
    for (const char* tuft : {"tuft_1", "tuft_2", "tuft_3"})
        Add(tuft);
    Add("water_surface", 8);
    Add("water_body", 8);
    Add("torch", 6);
    Add("crystal_floor", 10);
    Add("crystal_ceiling", 10);
    Add("shrine", 10, 160, 128);
}

int TileSet::Find(std::string_view key) const {
    const auto found = std::find_if(images.begin(), images.end(),
                                    [key](const TileImage& image) { return image.key == key; });
    return found == images.end() ? -1 : int(found - images.begin());
}

std::string TileSet::PictureName(const TileImage& image) const {
    const char* folder = theme == Theme::Forest ? "Forest" : "Crystal";
    return std::string("GameImages\\Tiles\\") + folder + "\\" + image.key;
}

bool TileSet::HasBackdrop(std::string_view kind) const {
    return std::find(backdropKinds.begin(), backdropKinds.end(), kind) != backdropKinds.end();
}

// Variants count from 1: woods with variant 2 gives "backdrop_woods_2".
std::string TileSet::BackdropKey(std::string_view kind, int variant) {
    return "backdrop_" + std::string(kind) + "_" + std::to_string(variant);
}

std::string TileSet::TransitionKey(std::string_view upper, std::string_view lower, int variant) {
    return "backdrop_" + std::string(upper) + "_" + std::string(lower) + "_" +
           std::to_string(variant);
}

void TileSet::Add(std::string key, int frames, int width, int height) {
    images.push_back(TileImage{std::move(key), frames, width, height});
}
