// A level as the game's level file holds it: the size, four layers of tile
// numbers, the collision kinds and the image records the tile numbers count.
#pragma once

#include <array>
#include <string>
#include <vector>

struct LevelImage {
    std::string name;  // without ".png"
    int frames = 1;
    int width = 32;  // of one frame
    int height = 32;
};

struct CompiledLevel {
    // Collision kinds: ground is 1, platforms and bridges 2; both are solid.
    static constexpr int kGroundKind = 1;
    static constexpr int kPlatformKind = 2;

    void Resize(int columns, int rows);
    // Tile number n >= 1 is images[n - 1]; 0 draws nothing.
    int& Tile(int layer, int column, int row) {
        return layers[size_t(layer)][size_t(row) * size_t(width) + size_t(column)];
    }
    int Tile(int layer, int column, int row) const {
        return layers[size_t(layer)][size_t(row) * size_t(width) + size_t(column)];
    }
    int& Kind(int column, int row) { return kinds[size_t(row) * size_t(width) + size_t(column)]; }
    int Kind(int column, int row) const {
        return kinds[size_t(row) * size_t(width) + size_t(column)];
    }

    // The text of the level file, records row by row, with line feeds.
    std::string FileText() const;

    int width = 0;
    int height = 0;
    std::array<std::vector<int>, 4> layers;
    std::vector<int> kinds;
    std::vector<LevelImage> images;
};
