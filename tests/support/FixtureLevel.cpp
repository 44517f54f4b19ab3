/*
 * Turns drawn rows and listed tiles into the text of a level file. Text first finds the map's
 * size, then writes width and height, the four tile layers, the collision cells and the image
 * records. A line with "-" closes the header, each layer and the collision cells, and "?" ends the
 * text. Write stores the result under the folder's Levels.
 */
#include "tests/support/FixtureLevel.h"

#include <algorithm>
#include <fstream>

namespace {

// A dot follows every field, the last one included: {3, 5, 1} becomes "3.5.1." and a line feed.
std::string Record(std::initializer_list<int> fields) {
    std::string record;
    for (int field : fields)
        record += std::to_string(field) + ".";
    return record + "\n";
}

// Zero stands for no tile, so '0' draws nothing, just like a dot or a space.
int DigitOf(char c) {
    return c >= '1' && c <= '9' ? c - '0' : 0;
}

int KindOf(char c) {
    if (c == '#')
        return 1;
    if (c == '=')
        return 2;
    return 0;
}

// Calls visit(column, row, character) for every character of the rows.
template <typename Visit>
void ForEachCell(const std::vector<std::string>& rows, Visit visit) {
    for (size_t row = 0; row < rows.size(); ++row) {
        for (size_t column = 0; column < rows[row].size(); ++column) {
            visit(int(column), int(row), rows[row][column]);
        }
    }
}

}  // namespace

std::string FixtureLevel::Text() const {
    int mapWidth = width;
    int mapHeight = height;
    // Positions count from 0, so a cell in column 9 needs a width of 10. The size only grows from
    // the width and height that were set.
    auto cover = [&](int column, int row) {
        mapWidth = std::max(mapWidth, column + 1);
        mapHeight = std::max(mapHeight, row + 1);
    };
    // Free cells count as well: a row of eight dots makes the map at least eight wide.
    ForEachCell(collision, [&](int column, int row, char) { cover(column, row); });
    for (const std::vector<std::string>& rows : layers) {
        ForEachCell(rows, [&](int column, int row, char) { cover(column, row); });
    }
    for (const FixtureTile& tile : tiles)
        cover(tile.column, tile.row);

    std::string text = std::to_string(mapWidth) + "\n" + std::to_string(mapHeight) + "\n-\n";
    for (int layer = 0; layer < 4; ++layer) {
        ForEachCell(layers[size_t(layer)], [&](int column, int row, char c) {
            if (DigitOf(c))
                text += Record({column, row, DigitOf(c)});
        });
        // Listed tiles follow the drawn ones within the same layer's section, whatever their order
        // in the list.
        for (const FixtureTile& tile : tiles) {
            if (tile.layer == layer)
                text += Record({tile.column, tile.row, tile.number});
        }
        text += "-\n";
    }
    ForEachCell(collision, [&](int column, int row, char c) {
        if (KindOf(c))
            text += Record({column, row, KindOf(c), 0});
    });
    text += "-\n";
    // Image numbers start at 1 to agree with the tile digits. A first image named "a" with the
    // default sizes gives "1.a#1.0.32.32.".
    for (size_t i = 0; i < images.size(); ++i) {
        const FixtureImage& image = images[i];
        text += std::to_string(i + 1) + "." + image.name + "#" +
                Record({image.frameCount, 0, image.frameWidth, image.frameHeight});
    }
    return text + "?";
}

std::filesystem::path FixtureLevel::Write(const std::filesystem::path& folder,
                                          const std::string& name) const {
    const std::filesystem::path file = folder / "Levels" / (name + ".tuvilvl");
    std::filesystem::create_directories(file.parent_path());
    // Binary mode keeps the line feeds as they are on every platform.
    std::ofstream(file, std::ios::binary) << Text();
    return file;
}
