#include "tools/levels/tiles/GroundPictures.h"

#include <cmath>

#include "tools/generator/kit/Paint.h"
#include "tools/generator/kit/Shapes.h"
#include "tools/levels/tiles/Scatter.h"

namespace {

constexpr double kTile = 32;
constexpr double kRadius = 10;  // of a corner open on both sides
constexpr double kLine = 2;     // the outline, on the open sides
constexpr double kEdge = 7;     // depth of the grass band, above its scallops

bool Rounded(const GroundShape& shape, int corner) {
    return shape.open[size_t(corner)] && shape.open[size_t((corner + 1) % 4)];
}

// The cell's square with the corners rounded where both sides are open.
void BodyPath(cairo_t* cr, const GroundShape& shape) {
    const double ne = Rounded(shape, NorthEast) ? kRadius : 0;
    const double se = Rounded(shape, SouthEast) ? kRadius : 0;
    const double sw = Rounded(shape, SouthWest) ? kRadius : 0;
    const double nw = Rounded(shape, NorthWest) ? kRadius : 0;
    cairo_new_path(cr);
    cairo_move_to(cr, nw, 0);
    cairo_line_to(cr, kTile - ne, 0);
    if (ne > 0)
        cairo_arc(cr, kTile - ne, ne, ne, -M_PI / 2, 0);
    cairo_line_to(cr, kTile, kTile - se);
    if (se > 0)
        cairo_arc(cr, kTile - se, kTile - se, se, 0, M_PI / 2);
    cairo_line_to(cr, sw, kTile);
    if (sw > 0)
        cairo_arc(cr, sw, kTile - sw, sw, M_PI / 2, M_PI);
    cairo_line_to(cr, 0, nw);
    if (nw > 0)
        cairo_arc(cr, nw, nw, nw, M_PI, 1.5 * M_PI);
    cairo_close_path(cr);
}

// Stones (or facets in rock) kept off the cell's border, so that cells join
// without a seam.
void Stones(cairo_t* cr, const Palette& palette, Scatter& scatter, int count) {
    for (int i = 0; i < count; ++i) {
        const double radius = scatter.In(1.8, 4.2);
        const double x = scatter.In(3 + radius, kTile - 3 - radius);
        const double y = scatter.In(3 + radius, kTile - 3 - radius);
        if (palette.angular) {
            const double turn = scatter.In(0, M_PI);
            cairo_new_path(cr);
            for (int corner = 0; corner < 4; ++corner) {
                const double angle = turn + corner * M_PI / 2;
                const double reach = radius * (corner % 2 ? 0.7 : 1.3);
                cairo_line_to(cr, x + reach * std::cos(angle), y + reach * std::sin(angle));
            }
            cairo_close_path(cr);
            kit::SetSource(cr, palette.ground.highlight);
            cairo_fill_preserve(cr);
            kit::SetSource(cr, palette.ground.shadow);
            cairo_set_line_width(cr, 1);
            cairo_stroke(cr);
        } else {
            kit::Ellipse(cr, {x, y}, radius, radius * 0.75);
            kit::SetSource(cr, palette.ground.shadow);
            cairo_fill(cr);
            kit::Ellipse(cr, {x - radius * 0.25, y - radius * 0.25}, radius * 0.45, radius * 0.3);
            kit::SetSource(cr, palette.ground.highlight);
            cairo_fill(cr);
        }
    }
}

// Rock in layers: faint strata slanting across the cell on lines x + y that
// are whole multiples of a quarter cell, so that they run on into the
// neighbours, and small crystals caught in them.
void Strata(cairo_t* cr, const Palette& palette, Scatter& scatter) {
    for (int k = 0; k <= 8; ++k) {
        cairo_move_to(cr, k * kTile / 4 + 2, -2);
        cairo_line_to(cr, k * kTile / 4 - kTile - 2, kTile + 2);
        kit::StrokePath(cr, k % 2 ? palette.ground.highlight : palette.ground.shadow,
                        k % 2 ? 1 : 2.5, k % 2 ? 0.2 : 0.35);
    }
    if (scatter.Next() < 0.5) {
        const kit::Point at{scatter.In(7, kTile - 7), scatter.In(9, kTile - 7)};
        const double size = scatter.In(1.8, 2.8);
        kit::Glow(cr, at, size * 2.6, palette.crystal.base, 0.35);
        kit::Polygon(cr, {{at.x, at.y - 1.6 * size},
                          {at.x + size, at.y},
                          {at.x, at.y + 1.2 * size},
                          {at.x - size, at.y}});
        kit::PaintFlat(cr, palette.crystal.highlight, 0);
    }
}

// Grass or moss along the top: a band with four scallops per cell, so that
// the bands of neighbouring cells run on without a break.
void TopEdge(cairo_t* cr, const Palette& palette, Scatter& scatter) {
    cairo_new_path(cr);
    cairo_move_to(cr, 0, 0);
    cairo_line_to(cr, kTile, 0);
    cairo_line_to(cr, kTile, kEdge);
    for (int scallop = 3; scallop >= 0; --scallop) {
        const double right = 8.0 * (scallop + 1);
        const double left = 8.0 * scallop;
        cairo_curve_to(cr, right - 2, kEdge + 4.5, left + 2, kEdge + 4.5, left, kEdge);
    }
    cairo_close_path(cr);
    kit::SetSource(cr, palette.edge.base);
    cairo_fill_preserve(cr);
    kit::SetSource(cr, palette.edge.shadow);
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);
    cairo_rectangle(cr, 0, kLine, kTile, 1.5);
    kit::SetSource(cr, palette.edge.highlight);
    cairo_fill(cr);
    // Blades, short dark strokes within the band.
    kit::SetSource(cr, palette.edge.shadow);
    cairo_set_line_width(cr, 1);
    for (int blade = 0; blade < 5; ++blade) {
        const double x = scatter.In(3, kTile - 3);
        cairo_move_to(cr, x, kEdge + 1);
        cairo_line_to(cr, x + scatter.In(-1.5, 1.5), kLine + 2.5);
        cairo_stroke(cr);
    }
}

// Under a ceiling: a shadow and, in earth, the ends of roots; in rock,
// pale specks of frost.
void Underside(cairo_t* cr, const Palette& palette, Scatter& scatter) {
    cairo_rectangle(cr, 0, kTile - kLine - 4, kTile, 4);
    kit::SetSource(cr, palette.ground.shadow);
    cairo_fill(cr);
    kit::SetSource(cr, palette.underside);
    for (int mark = 0; mark < 3; ++mark) {
        const double x = scatter.In(4, kTile - 4);
        if (palette.angular) {
            kit::Ellipse(cr, {x, kTile - kLine - 2}, 1.2, 1.2);
            cairo_fill(cr);
        } else {
            cairo_set_line_width(cr, 1.4);
            cairo_move_to(cr, x, kTile - 9);
            cairo_curve_to(cr, x + 2, kTile - 7, x - 2, kTile - 5, x + 1, kTile - kLine);
            cairo_stroke(cr);
        }
    }
}

void WallShading(cairo_t* cr, const Palette& palette, const GroundShape& shape) {
    const double top = shape.open[North] ? kEdge + 3 : 0;
    if (shape.open[West]) {
        cairo_rectangle(cr, kLine, top, 2, kTile - top);
        kit::SetSource(cr, palette.ground.highlight);
        cairo_fill(cr);
    }
    if (shape.open[East]) {
        cairo_rectangle(cr, kTile - kLine - 2.5, top, 2.5, kTile - top);
        kit::SetSource(cr, palette.ground.shadow);
        cairo_fill(cr);
    }
}

void Outline(cairo_t* cr, const GroundShape& shape) {
    kit::SetSource(cr, kit::kOutline);
    const double bands[4][4] = {{0, 0, kTile, kLine},
                                {kTile - kLine, 0, kLine, kTile},
                                {0, kTile - kLine, kTile, kLine},
                                {0, 0, kLine, kTile}};
    for (int side = 0; side < 4; ++side) {
        if (shape.open[size_t(side)]) {
            cairo_rectangle(cr, bands[side][0], bands[side][1], bands[side][2], bands[side][3]);
            cairo_fill(cr);
        }
    }
    // Around a rounded corner the clip keeps the inner half of a double line.
    const double centres[4][2] = {{kTile - kRadius, kRadius},
                                  {kTile - kRadius, kTile - kRadius},
                                  {kRadius, kTile - kRadius},
                                  {kRadius, kRadius}};
    cairo_set_line_width(cr, 2 * kLine);
    for (int corner = 0; corner < 4; ++corner) {
        if (Rounded(shape, corner)) {
            // Corner k's quarter runs from a quarter turn before k * 90 degrees.
            const double start = (corner - 1) * M_PI / 2;
            cairo_new_path(cr);
            cairo_arc(cr, centres[corner][0], centres[corner][1], kRadius, start, start + M_PI / 2);
            cairo_stroke(cr);
        }
    }
}

// Where two neighbours' outlines meet at an inside corner, the square
// between their ends lies in this cell.
void Notches(cairo_t* cr, const GroundShape& shape) {
    const double points[4][2] = {{kTile, 0}, {kTile, kTile}, {0, kTile}, {0, 0}};
    kit::SetSource(cr, kit::kOutline);
    for (int corner = 0; corner < 4; ++corner) {
        if (shape.notch[size_t(corner)]) {
            cairo_new_path(cr);
            cairo_arc(cr, points[corner][0], points[corner][1], kLine * 1.4, 0, 2 * M_PI);
            cairo_fill(cr);
        }
    }
}

}  // namespace

void PaintGround(cairo_t* cr, const Palette& palette, const GroundShape& shape,
                 const std::string& key) {
    Scatter scatter(key);
    BodyPath(cr, shape);
    cairo_clip(cr);
    kit::SetSource(cr, palette.ground.base);
    cairo_paint(cr);
    if (palette.angular)
        Strata(cr, palette, scatter);
    Stones(cr, palette, scatter, 3 + int(scatter.Next() * 3));
    WallShading(cr, palette, shape);
    if (shape.open[South])
        Underside(cr, palette, scatter);
    if (shape.open[North])
        TopEdge(cr, palette, scatter);
    Outline(cr, shape);
    Notches(cr, shape);
}

void PaintLava(cairo_t* cr, const Palette& palette, int frame, int frames) {
    const double pulse = 0.5 + 0.5 * std::sin(2 * M_PI * frame / frames);
    // A jagged vein across the cell with two branches, clear of the edges.
    const auto crack = [cr] {
        cairo_new_path(cr);
        cairo_move_to(cr, 4, 11);
        cairo_line_to(cr, 10, 14);
        cairo_line_to(cr, 14, 11);
        cairo_line_to(cr, 19, 17);
        cairo_line_to(cr, 27, 15);
        cairo_move_to(cr, 14, 11);
        cairo_line_to(cr, 16, 5);
        cairo_move_to(cr, 19, 17);
        cairo_line_to(cr, 17, 23);
        cairo_line_to(cr, 21, 27);
    };
    crack();
    kit::SetSource(cr, palette.lava.base, 0.2 + 0.25 * pulse);
    cairo_set_line_width(cr, 9);
    cairo_stroke(cr);
    crack();
    kit::SetSource(cr, kit::kOutline);
    cairo_set_line_width(cr, 4.5);
    cairo_stroke(cr);
    crack();
    const Rgb hot = palette.lava.highlight;
    const Rgb warm = palette.lava.base;
    kit::SetSource(cr, Rgb{warm.r + (hot.r - warm.r) * pulse, warm.g + (hot.g - warm.g) * pulse,
                           warm.b + (hot.b - warm.b) * pulse});
    cairo_set_line_width(cr, 2.2);
    cairo_stroke(cr);
}
