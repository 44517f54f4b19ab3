/*
 * Works out which picture a ground cell needs from its eight neighbours. Around asks the caller's
 * function about the sides first and then about the diagonals that still matter, and Key turns the
 * result into a picture name. All feeds Around every possible neighbourhood, so the list of shapes
 * follows the same rule as the cells of a real level.
 */
#include "tools/levels/GroundShape.h"

namespace {
// Offsets in the order of Side, with y growing downward. Adding two neighbouring sides gives the
// diagonal between them: north (0, -1) plus east (1, 0) is (1, -1), corner 0.
constexpr std::array<int, 4> kSideX{0, 1, 0, -1};
constexpr std::array<int, 4> kSideY{-1, 0, 1, 0};
constexpr std::array<const char*, 4> kSideNames{"n", "e", "s", "w"};
constexpr std::array<const char*, 4> kCornerNames{"ne", "se", "sw", "nw"};
}  // namespace

GroundShape GroundShape::Around(const std::function<bool(int dx, int dy)>& solid) {
    GroundShape shape;
    for (int side = 0; side < 4; ++side)
        shape.open[side] = !solid(kSideX[side], kSideY[side]);
    for (int corner = 0; corner < 4; ++corner) {
        const int next = (corner + 1) % 4;
        const int dx = kSideX[corner] + kSideX[next];
        const int dy = kSideY[corner] + kSideY[next];
        // Where a side is open the corner belongs to that side's edge.
        shape.notch[corner] = !shape.open[corner] && !shape.open[next] && !solid(dx, dy);
    }
    return shape;
}

std::vector<GroundShape> GroundShape::All() {
    std::vector<GroundShape> shapes;
    // Many of the 256 neighbourhoods give the same shape, because a diagonal beside an open side
    // is ignored. 0 has all sides open, 255 none and no notch.
    for (int neighbours = 0; neighbours < 256; ++neighbours) {
        // Bits 0-3 the sides, 4-7 the corners' diagonals, each set when solid.
        const GroundShape shape = Around([neighbours](int dx, int dy) {
            for (int side = 0; side < 4; ++side) {
                if (dx == kSideX[side] && dy == kSideY[side])
                    return (neighbours >> side & 1) != 0;
            }
            for (int corner = 0; corner < 4; ++corner) {
                const int next = (corner + 1) % 4;
                if (dx == kSideX[corner] + kSideX[next] && dy == kSideY[corner] + kSideY[next])
                    return (neighbours >> (4 + corner) & 1) != 0;
            }
            return false;
        });
        bool known = false;
        for (const GroundShape& other : shapes)
            known = known || other == shape;
        if (!known)
            shapes.push_back(shape);
    }
    return shapes;
}

// Sides and corners are added in a fixed order, so equal shapes share one key. An enclosed cell
// with air only to the south-east gives "ground_x_se".
std::string GroundShape::Key() const {
    std::string sides;
    for (int side = 0; side < 4; ++side) {
        if (open[side])
            sides += kSideNames[side];
    }
    std::string corners;
    for (int corner = 0; corner < 4; ++corner) {
        if (notch[corner])
            corners += kCornerNames[corner];
    }
    return "ground_" + (sides.empty() ? "x" : sides) + (corners.empty() ? "" : "_" + corners);
}
