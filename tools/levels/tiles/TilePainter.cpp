/*
 * Turns the list of pictures in a TileSet into PNG files. PaintTileSet gives each picture a canvas
 * with room for its frames, has PaintTileFrame draw them one by one, and writes the result.
 * PaintTileFrame picks the painter from the picture's key alone, mostly by its prefix, and the
 * helpers take the rest of the key apart for shape, ends or variant. A key that no painter knows
 * comes back as false and ends the run with a message naming it.
 */
#include "tools/levels/tiles/TilePainter.h"

#include <algorithm>
#include <functional>

#include "tools/levels/GroundShape.h"
#include "tools/levels/tiles/BackdropPictures.h"
#include "tools/levels/tiles/Canvas.h"
#include "tools/levels/tiles/DecorationPictures.h"
#include "tools/levels/tiles/GroundPictures.h"
#include "tools/levels/tiles/ShrinePicture.h"
#include "tools/levels/tiles/SlabPictures.h"

namespace {

// Level files write "\" between folders.
std::string WithSlashes(std::string name) {
    // The name is taken by value, so the caller's string stays as it was.
    std::replace(name.begin(), name.end(), '\\', '/');
    return name;
}

bool StartsWith(const std::string& text, const std::string& prefix) {
    // compare cuts the range to the text's length, so a text shorter than the prefix simply
    // differs.
    return text.compare(0, prefix.size(), prefix) == 0;
}

// "ground_nw_v2" is drawn as the shape "ground_nw".
bool GroundShapeOf(const std::string& key, GroundShape& shape) {
    // Only the shape ignores the variant: PaintGround still receives the whole key as its seed, so
    // variants of one shape scatter their stones differently. When nothing matches, shape is left
    // untouched.
    const size_t variant = key.find("_v");
    const std::string base = variant == std::string::npos ? key : key.substr(0, variant);
    for (const GroundShape& candidate : GroundShape::All()) {
        if (candidate.Key() == base) {
            shape = candidate;
            return true;
        }
    }
    return false;
}

bool PaintSlab(cairo_t* cr, const Palette& palette, const std::string& key) {
    const bool bridge = StartsWith(key, "bridge_");
    // "platform_left" gives "left". For "middle" both ends keep their initial false, and an
    // unknown part returns before anything is drawn.
    const std::string part = key.substr(key.find('_') + 1);
    SlabEnds ends{};
    if (part == "left")
        ends = {true, false};
    else if (part == "right")
        ends = {false, true};
    else if (part == "single")
        ends = {true, true};
    else if (part != "middle")
        return false;
    (bridge ? PaintBridge : PaintPlatform)(cr, palette, ends);
    return true;
}

// "backdrop_cave_3" or the transition "backdrop_woods_cave_1".
bool PaintBackdropBlock(cairo_t* cr, const Palette& palette, const std::string& key) {
    const std::string rest = key.substr(std::string("backdrop_").size());
    // The last underscore is the one that counts, because a kind may contain one itself:
    // "woods_cave_1" splits into "woods_cave" and 1. The key must end in a number, since std::stoi
    // throws when it finds none.
    const size_t lastUnderscore = rest.rfind('_');
    const std::string kind = rest.substr(0, lastUnderscore);
    const int variant = std::stoi(rest.substr(lastUnderscore + 1));
    if (kind == "woods_cave")
        PaintWoodsIntoCave(cr, palette, variant);
    else
        PaintBackdrop(cr, palette, kind, variant);
    return true;
}

}  // namespace

// A ground key without a matching shape falls through every other branch and returns false.
// Painters that are not given the frame draw the same picture each time. A tuft's variant is the
// key's last character, so it is limited to one digit.
bool PaintTileFrame(cairo_t* cr, Theme theme, const TileImage& image, int frame) {
    const Palette& palette = PaletteFor(theme);
    const std::string& key = image.key;
    const int frames = image.frames;
    GroundShape shape;
    if (StartsWith(key, "ground_") && GroundShapeOf(key, shape))
        PaintGround(cr, palette, shape, key);
    else if (key == "lava")
        PaintLava(cr, palette, frame, frames);
    else if (StartsWith(key, "platform_") || StartsWith(key, "bridge_"))
        return PaintSlab(cr, palette, key);
    else if (StartsWith(key, "backdrop_"))
        return PaintBackdropBlock(cr, palette, key);
    else if (StartsWith(key, "vine_"))
        PaintVine(cr, palette, image.height);
    else if (StartsWith(key, "stalactite"))
        PaintStalactite(cr, palette, image.height);
    else if (StartsWith(key, "tuft_"))
        PaintTuft(cr, palette, key.back() - '0');
    else if (key == "torch")
        PaintTorch(cr, palette, frame, frames);
    else if (StartsWith(key, "crystal_"))
        PaintCrystal(cr, palette, key == "crystal_ceiling", frame, frames);
    else if (StartsWith(key, "water_"))
        PaintWater(cr, palette, key == "water_surface", frame, frames);
    else if (key == "shrine")
        PaintShrine(cr, palette, frame, frames);
    else
        return false;
    return true;
}

bool PaintTileSet(Theme theme, const std::filesystem::path& dataFolder, std::string& error) {
    const TileSet tiles(theme);
    for (const TileImage& image : tiles.Images()) {
        const std::filesystem::path file =
            dataFolder / WithSlashes(tiles.PictureName(image) + ".png");
        // The result is not checked here: if the folder could not be made, writing the PNG fails
        // below and reports the path.
        std::error_code ignored;
        std::filesystem::create_directories(file.parent_path(), ignored);
        Canvas canvas(image.frames, image.width, image.height);
        bool painted = true;
        canvas.DrawFrames([&](cairo_t* cr, int frame) {
            // The call stands first so that every frame is still drawn after a failure, while
            // painted, once false, stays false.
            painted = PaintTileFrame(cr, theme, image, frame) && painted;
        });
        if (!painted) {
            error = "no painter draws the tile " + image.key;
            return false;
        }
        // A failure stops at this picture; those written before it stay on disk.
        if (!canvas.WritePng(file.string())) {
            error = file.string() + ": cannot be written";
            return false;
        }
    }
    return true;
}
