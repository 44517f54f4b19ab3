// The shape of one ground cell as its neighbours make it: which of its sides
// face open air, and at which corners the air only touches it diagonally (an
// inside corner). The compiler picks the picture from it; the painter draws
// one picture for each of the 47 shapes.
#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

enum Side { North, East, South, West };
// Corner k lies between side k and side k + 1: north-east, south-east,
// south-west, north-west.
enum Corner { NorthEast, SouthEast, SouthWest, NorthWest };

struct GroundShape {
    std::array<bool, 4> open{};   // by Side: that neighbour is not ground
    std::array<bool, 4> notch{};  // by Corner: both sides ground, the diagonal not

    // solid(dx, dy) tells whether the neighbour at that offset is ground.
    static GroundShape Around(const std::function<bool(int dx, int dy)>& solid);
    // Every distinct shape, each once.
    static std::vector<GroundShape> All();

    // "ground_" + the open sides ("x" for none) + "_" + the notched corners,
    // e.g. "ground_nw", "ground_x", "ground_n_se".
    std::string Key() const;
    bool operator==(const GroundShape&) const = default;
};
