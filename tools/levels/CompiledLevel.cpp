/*
 * Sizes a level's grids and writes them out as the text of the level file. Resize must come first,
 * because the cell accessors compute their index from width; the layers, the kinds and the image
 * list then follow one another in the text, closed by "-" lines and a final "?".
 */
#include "tools/levels/CompiledLevel.h"

void CompiledLevel::Resize(int columns, int rows) {
    width = columns;
    height = rows;
    // assign also overwrites old cells, so a reused level starts empty; images stays as it was.
    for (std::vector<int>& layer : layers)
        layer.assign(size_t(columns) * size_t(rows), 0);
    kinds.assign(size_t(columns) * size_t(rows), 0);
}

std::string CompiledLevel::FileText() const {
    // Every number in a record ends with a dot: tile 7 at column 3, row 2 becomes "3.2.7.".
    auto field = [](int value) { return std::to_string(value) + "."; };
    std::string text = std::to_string(width) + "\n" + std::to_string(height) + "\n-\n";
    for (int layer = 0; layer < 4; ++layer) {
        for (int row = 0; row < height; ++row) {
            for (int column = 0; column < width; ++column) {
                // Empty cells get no record, so a reader has to take missing cells as 0.
                if (const int tile = Tile(layer, column, row))
                    text += field(column) + field(row) + field(tile) + "\n";
            }
        }
        text += "-\n";
    }
    for (int row = 0; row < height; ++row) {
        for (int column = 0; column < width; ++column) {
            if (const int kind = Kind(column, row))
                text += field(column) + field(row) + field(kind) + field(0) + "\n";
        }
    }
    text += "-\n";
    for (size_t i = 0; i < images.size(); ++i) {
        const LevelImage& image = images[i];
        text += field(int(i) + 1) + image.name + "#" + field(image.frames) + field(0) +
                field(image.width) + field(image.height) + "\n";
    }
    return text + "?\n";
}
