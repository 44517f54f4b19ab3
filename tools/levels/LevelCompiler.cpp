/*
 * Turns a drawn map into the layers, collision kinds and image list of a level file. Compile lays
 * the backdrop, then visits each cell once and lets a Place method check its surroundings and
 * choose a picture by name. Those methods write through Put, which stores catalogue positions;
 * NumberImages finally swaps them for the level's own tile numbers. A cell that breaks a rule
 * stops the work with a message, while a missing picture is noted and reported once all cells are
 * placed.
 */
#include "tools/levels/LevelCompiler.h"

#include <map>

#include "tools/levels/GroundShape.h"

namespace {

// The same scatter of picture variants on every build.
unsigned Scatter(int column, int row) {
    // Unsigned products wrap round by definition, so large coordinates are harmless. The shifts
    // carry high bits down into the low ones, which the remainders taken by the callers depend on.
    unsigned hash = unsigned(column) * 73856093u ^ unsigned(row) * 19349663u;
    hash ^= hash >> 13;
    hash *= 0x5bd1e995u;
    return hash ^ (hash >> 15);
}

// One of count names, "base" for variant 1 and "base_vN" after it.
std::string Variant(const std::string& base, int count, int column, int row) {
    // count must be at least 1. With 3 variants, a remainder of 0 gives the plain name and 2 gives
    // "_v3".
    const int variant = int(Scatter(column, row) % unsigned(count)) + 1;
    return variant == 1 ? base : base + "_v" + std::to_string(variant);
}

// The messages in PlaceShrine spell out this size, so they must change along with it.
constexpr int kShrineColumns = 5;
constexpr int kShrineRows = 4;

}  // namespace

LevelCompiler::LevelCompiler(const MapSource& map) : source(map), tiles(map.theme) {}

// Fills compiled afresh and returns true, or sets message and returns false. After a failure
// compiled is only partly filled and its tiles are still catalogue positions, so it must not be
// written out. level and error point at the caller's objects for the helpers to use, and Resize
// has to run before the first Put.
bool LevelCompiler::Compile(CompiledLevel& compiled, std::string& message) {
    level = &compiled;
    error = &message;
    compiled = CompiledLevel{};
    compiled.Resize(source.Width(), source.Height());
    LayBackdrop();
    for (int row = 0; row < source.Height(); ++row) {
        for (int column = 0; column < source.Width(); ++column) {
            if (!PlaceCell(column, row))
                return false;
        }
    }
    // Put cannot stop the work itself, so its note is read here; if several pictures are missing,
    // the last one is named.
    if (!missingPicture.empty()) {
        message = "the " + std::string(source.theme == Theme::Forest ? "forest" : "crystal") +
                  " tile set has no picture " + missingPicture;
        return false;
    }
    NumberImages();
    return true;
}

// Covers the map with blocks, each held by the tile of its top-left cell alone; the other cells of
// the block stay 0 in this layer.
void LevelCompiler::LayBackdrop() {
    const int block = TileSet::kBackdropCells;
    for (int row = 0; row < source.Height(); row += block) {
        const std::string& kind = source.BackdropAt(row);
        // The lowest band has nothing below it, so it counts as followed by its own kind and gets
        // no transition.
        const std::string& below =
            row + block < source.Height() ? source.BackdropAt(row + block) : kind;
        for (int column = 0; column < source.Width(); column += block) {
            const int variant = int(Scatter(column, row) % TileSet::kBackdropVariants) + 1;
            // The last block of a band leads into the next where the theme has a
            // picture for the change.
            const std::string transition = TileSet::TransitionKey(
                kind, below, (variant - 1) % TileSet::kTransitionVariants + 1);
            // The picture is looked up before Put is called, because Put would record an absent
            // transition as an error, whereas here the plain backdrop takes its place.
            const bool leads = below != kind && tiles.Find(transition) >= 0;
            Put(Backdrop, column, row, leads ? transition : TileSet::BackdropKey(kind, variant));
        }
    }
}

// Returns false only when a cell's surroundings break its rule, with the message already set. Only
// ground, lava rock, platforms and bridges set a collision kind; the others keep the 0 from
// Resize.
bool LevelCompiler::PlaceCell(int column, int row) {
    switch (source.At(column, row)) {
        case Cell::Air:
            return true;
        case Cell::Ground:
            PlaceGround(column, row);
            level->Kind(column, row) = CompiledLevel::kGroundKind;
            return true;
        case Cell::LavaRock:
            PlaceGround(column, row);
            // The lava lies in a layer of its own, so the rock keeps the shape its neighbours give
            // it.
            Put(Front, column, row, "lava");
            level->Kind(column, row) = CompiledLevel::kGroundKind;
            return true;
        case Cell::Platform:
            PlaceSlab(column, row, "platform");
            level->Kind(column, row) = CompiledLevel::kPlatformKind;
            return true;
        case Cell::Bridge:
            PlaceSlab(column, row, "bridge");
            level->Kind(column, row) = CompiledLevel::kPlatformKind;
            return true;
        case Cell::Torch:
            Put(Behind, column, row, "torch");
            return true;
        case Cell::Vine:
            return PlaceVine(column, row);
        case Cell::Stalactite:
            return PlaceStalactite(column, row);
        case Cell::Tuft:
            return PlaceTuft(column, row);
        case Cell::Crystal:
            return PlaceCrystal(column, row);
        case Cell::Water:
            return PlaceWater(column, row);
        case Cell::Shrine:
            return PlaceShrine(column, row);
    }
    return true;
}

void LevelCompiler::PlaceGround(int column, int row) {
    // Cells outside the map count as ground, so no edge is drawn along the map's border.
    const GroundShape shape =
        GroundShape::Around([&](int dx, int dy) { return IsGround(column + dx, row + dy); });
    std::string key = shape.Key();
    // Only the fully enclosed cell and the plain top edge come in variants; every other shape has
    // a single picture.
    if (key == "ground_x")
        key = Variant(key, 3, column, row);
    else if (key == "ground_n")
        key = Variant(key, 2, column, row);
    Put(Behind, column, row, key);
}

// A run of slabs of one kind: an end piece on each side, the middle between.
void LevelCompiler::PlaceSlab(int column, int row, const std::string& kind) {
    const Cell cell = source.At(column, row);
    // Only the same kind joins: a platform beside a bridge ends there, and so does a run at the
    // map's border. Three platforms in a row become left, middle and right.
    const bool joinsLeft = Is(cell, column - 1, row);
    const bool joinsRight = Is(cell, column + 1, row);
    const char* part =
        joinsLeft ? (joinsRight ? "middle" : "right") : (joinsRight ? "left" : "single");
    Put(Behind, column, row, kind + "_" + part);
}

bool LevelCompiler::PlaceVine(int column, int row) {
    // Above the top row counts as solid, so a vine may hang from the map's upper border.
    if (!IsSolid(column, row - 1))
        return Fail(column, row, "a vine hangs from a solid cell, and the cell above is open");
    if (IsSolid(column, row + 1))
        return Fail(column, row, "a vine needs an open cell below it to hang into");
    // The long vine where it fits, and then only on some of the cells.
    const bool roomForLong = !IsSolid(column, row + 2);
    Put(Front, column, row, roomForLong && Scatter(column, row) % 2 ? "vine_long" : "vine_short");
    return true;
}

bool LevelCompiler::PlaceStalactite(int column, int row) {
    if (!IsSolid(column, row - 1)) {
        return Fail(column, row,
                    "a stalactite hangs from a solid cell, and the cell above is open");
    }
    // The small one is used where the full one would have a solid cell, or the map's lower border,
    // right below it.
    Put(Front, column, row, IsSolid(column, row + 1) ? "stalactite_small" : "stalactite");
    return true;
}

bool LevelCompiler::PlaceTuft(int column, int row) {
    if (!IsSolid(column, row + 1))
        return Fail(column, row, "a grass tuft stands on a solid cell, and the cell below is open");
    const int variant = int(Scatter(column, row) % 3) + 1;
    Put(Front, column, row, "tuft_" + std::to_string(variant));
    return true;
}

bool LevelCompiler::PlaceCrystal(int column, int row) {
    // The floor is tried first, so a crystal between floor and ceiling stands on the floor.
    if (IsSolid(column, row + 1)) {
        Put(Behind, column, row, "crystal_floor");
    } else if (IsSolid(column, row - 1)) {
        Put(Behind, column, row, "crystal_ceiling");
    } else {
        return Fail(column, row, "a crystal grows from a solid cell below or above it");
    }
    return true;
}

bool LevelCompiler::PlaceWater(int column, int row) {
    // The map's border holds water as a wall does. Each water cell checks only its own neighbours,
    // but as every cell of a pool is checked in turn, the whole pool is covered.
    const auto holds = [&](int c, int r) {
        return !source.Inside(c, r) || IsSolid(c, r) || Is(Cell::Water, c, r);
    };
    if (!holds(column, row + 1))
        return Fail(column, row, "water needs a solid cell or more water below it");
    if (!holds(column - 1, row) || !holds(column + 1, row)) {
        return Fail(column, row, "water would spill: the cells beside it must be solid or water");
    }
    // The top cell of each water column shows the surface. Outside the map Is answers false, so
    // water in the top row gets a surface as well.
    Put(Liquid, column, row, Is(Cell::Water, column, row - 1) ? "water_body" : "water_surface");
    return true;
}

// The shrine stands on the ground below its bottom-left cell, the one that
// carries its character, and fills open cells up and to the right.
bool LevelCompiler::PlaceShrine(int column, int row) {
    if (!IsSolid(column, row + 1))
        return Fail(column, row, "the shrine stands on a solid cell, and the cell below is open");
    // Rows count downward, so a shrine marked in row 10 fills rows 7 to 10.
    const int top = row - (kShrineRows - 1);
    for (int c = column; c < column + kShrineColumns; ++c) {
        for (int r = top; r <= row; ++r) {
            if (!source.Inside(c, r)) {
                return Fail(column, row,
                            "the shrine, 5 cells wide and 4 high, reaches out of "
                            "the map");
            }
            // The marked cell itself holds the shrine's character, so it is left out. The others
            // must be air, for which PlaceCell draws nothing over the picture's area.
            if ((c != column || r != row) && source.At(c, r) != Cell::Air) {
                return Fail(column, row,
                            "the shrine fills the 5 x 4 cells up and right of it; "
                            "cell (" +
                                std::to_string(c) + ", " + std::to_string(r) +
                                ") must be open air");
            }
        }
    }
    // The picture hangs from its top-left cell, three rows above the marked one.
    Put(Behind, column, top, "shrine");
    return true;
}

// Replaces whatever the layer held in that cell. An unknown key has position -1 and so stores 0,
// an empty tile, and leaves its name for Compile to report.
void LevelCompiler::Put(Layer layer, int column, int row, const std::string& key) {
    // Until NumberImages, a tile holds its picture's catalogue position + 1.
    const int position = tiles.Find(key);
    if (position < 0)
        missingPicture = key;
    level->Tile(layer, column, row) = position + 1;
}

// Gives numbers only to the pictures the level uses. The map is sorted, so they follow catalogue
// order: if the tiles hold just 5 and 9, these become 1 and 2. It must run once, after the last
// Put, since afterwards the tiles no longer hold catalogue positions.
void LevelCompiler::NumberImages() {
    std::map<int, int> numbers;  // catalogue position + 1 -> tile number
    for (const std::vector<int>& layer : level->layers) {
        for (int tile : layer) {
            if (tile != 0)
                numbers[tile] = 0;
        }
    }
    for (auto& [position, number] : numbers) {
        const TileImage& image = tiles.Images()[size_t(position - 1)];
        level->images.push_back(
            LevelImage{tiles.PictureName(image), image.frames, image.width, image.height});
        // The record was just added, so the list's size is its number counted from 1, as the tiles
        // need it.
        number = int(level->images.size());
    }
    for (std::vector<int>& layer : level->layers) {
        for (int& tile : layer) {
            if (tile != 0)
                tile = numbers[tile];
        }
    }
}

// Everything outside the map is ground, which lets things lean on, hang from or stand on the
// border without special cases.
bool LevelCompiler::IsGround(int column, int row) const {
    return !source.Inside(column, row) || Is(Cell::Ground, column, row) ||
           Is(Cell::LavaRock, column, row);
}

// What can carry or hold something: ground plus the slabs. PlaceGround asks IsGround instead, so
// ground beside a slab still shows an open edge.
bool LevelCompiler::IsSolid(int column, int row) const {
    return IsGround(column, row) || Is(Cell::Platform, column, row) ||
           Is(Cell::Bridge, column, row);
}

// Inside is tested first, so At is asked only about cells of the map; outside it the answer is
// false for every kind.
bool LevelCompiler::Is(Cell cell, int column, int row) const {
    return source.Inside(column, row) && source.At(column, row) == cell;
}

// Always returns false, so that a Place method can report and give up in one statement. It writes
// through error, which Compile must have set.
bool LevelCompiler::Fail(int column, int row, const std::string& message) {
    *error = source.Where(column, row) + ": " + message;
    return false;
}
