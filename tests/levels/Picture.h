// A PNG read back for tests: its size and its pixels as 0xAARRGGBB.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct Picture {
    // Empty (0 x 0) when the file cannot be read.
    static Picture Read(const std::string& path);

    std::uint32_t At(int x, int y) const { return pixels[size_t(y) * size_t(width) + size_t(x)]; }
    int Alpha(int x, int y) const { return int(At(x, y) >> 24); }

    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> pixels;
};
