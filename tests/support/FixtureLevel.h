// Small level files for tests, described as rows of characters, one character
// per cell and the top row first, and written in the game's level format.
//
//   FixtureLevel floor;
//   floor.collision = {"........",
//                      "....#...",
//                      "########"};
//   floor.Write(folder.path(), "floor");  // then level.Load("floor")
#pragma once

#include <array>
#include <filesystem>
#include <string>
#include <vector>

struct FixtureImage {
    std::string name;  // the picture's path without ".png", e.g. "GameImages\\ground"
    int frameCount = 1;
    int frameWidth = 32;
    int frameHeight = 32;
};

// One tile given by its position, for maps too large to draw as rows.
struct FixtureTile {
    int layer;
    int column;
    int row;
    int number;
};

struct FixtureLevel {
    // '#' a solid cell of kind 1, '=' one of kind 2; any other character is free.
    std::vector<std::string> collision;
    // Layers 0 to 3: '1' to '9' name that image record; any other character
    // draws nothing.
    std::array<std::vector<std::string>, 4> layers;
    std::vector<FixtureTile> tiles;    // written after the rows of their layer
    std::vector<FixtureImage> images;  // tile number n is images[n - 1]
    // The map is at least as large as its rows and tiles; set these to make
    // it larger.
    int width = 0;
    int height = 0;

    // The level file's text, with line feeds.
    std::string Text() const;
    // Writes folder/Levels/<name>.tuvilvl and returns its path.
    std::filesystem::path Write(const std::filesystem::path& folder, const std::string& name) const;
};
