/*
 * Paints one square block, 128 on a side, on the caller's Cairo context: rock, rock with crystals,
 * woods, or woods running down into rock. Both entry points seed a Scatter from a text and the
 * variant, lay a base colour over the whole block and hand that one Scatter through the helpers in
 * turn. As the helpers share its sequence, an added, dropped or reordered draw changes what the
 * later ones paint.
 */
#include "tools/levels/tiles/BackdropPictures.h"

#include <cmath>

#include "tools/generator/kit/Paint.h"
#include "tools/generator/kit/Shapes.h"
#include "tools/levels/tiles/Scatter.h"

namespace {

constexpr double kBlock = 128;
// The woods' trunks stand at the same places in every block, so that they
// run on from block to block: left edge and width.
constexpr double kTrunks[][2] = {{36, 16}, {98, 12}};
// Painted before kTrunks and half transparent, so that they seem to stand further back.
constexpr double kFarTrunks[][2] = {{14, 6}, {72, 5}};
// Where the woods meet the rock in a transition block: at this height on
// both edges, waving between.
constexpr double kWoodsLine = 72;

// Two full waves fit in a block, so the line is at 72 on both edges and blocks side by side meet.
// It is lowest at x = 16, where y is 77, and highest at x = 48, where y is 67.
double WoodsLine(double x) {
    return kWoodsLine + 5 * std::sin(2 * M_PI * x / kBlock * 2);
}

// A lumpy boulder: its light rim up and left, its body over it.
void Boulder(cairo_t* cr, const Palette& palette, double x, double y, double radius,
             Scatter& scatter) {
    const int sides = palette.angular ? 6 : 14;
    const auto outline = [&](double dx, double dy, double grow) {
        cairo_new_path(cr);
        // Seeded from the boulder's place and not taken from the shared sequence, so that both
        // calls get the same bumps. With two different outlines the rim would not follow the body.
        Scatter shape(std::uint32_t(x * 31 + y));
        for (int i = 0; i < sides; ++i) {
            const double angle = 2 * M_PI * i / sides;
            const double reach = (radius + grow) * shape.In(0.82, 1.0);
            cairo_line_to(cr, x + dx + reach * std::cos(angle),
                          y + dy + 0.75 * reach * std::sin(angle));
        }
        cairo_close_path(cr);
    };
    outline(-1.5, -1.5, 0);
    kit::SetSource(cr, palette.backdrop.highlight);
    cairo_fill(cr);
    outline(0.5, 0.5, -0.5);
    kit::SetSource(cr, palette.backdrop.shadow);
    cairo_fill(cr);
    if (scatter.Next() < 0.5) {
        kit::SetSource(cr, palette.backdrop.base);
        cairo_set_line_width(cr, 1);
        cairo_move_to(cr, x - radius * 0.4, y - radius * 0.1);
        cairo_line_to(cr, x + radius * 0.1, y + radius * 0.3);
        cairo_stroke(cr);
    }
}

// Boulders and cracks within the box, clear of its edges.
void Rocks(cairo_t* cr, const Palette& palette, Scatter& scatter, double top, double bottom) {
    // The fraction is cut off: a draw of 0.7 gives 4 + int(2.1) = 6 boulders.
    const int count = 4 + int(scatter.Next() * 3);
    for (int i = 0; i < count; ++i) {
        // The radius comes first because the ranges for x and y depend on it. The largest, 16,
        // needs a box more than 40 high; the transition block's box, from 78 to 128, leaves it y
        // from 98 to 108.
        const double radius = scatter.In(7, 16);
        const double x = scatter.In(radius + 4, kBlock - radius - 4);
        const double y = scatter.In(top + radius + 4, bottom - radius - 4);
        Boulder(cr, palette, x, y, radius, scatter);
    }
    kit::SetSource(cr, palette.backdrop.shadow);
    cairo_set_line_width(cr, 1.2);
    for (int i = 0; i < 3; ++i) {
        double x = scatter.In(10, kBlock - 10);
        // Three steps of at most 4 follow, so a crack that starts at bottom - 14 ends no lower
        // than bottom - 2.
        double y = scatter.In(top + 8, bottom - 14);
        cairo_move_to(cr, x, y);
        for (int step = 0; step < 3; ++step) {
            x = std::fmin(std::fmax(x + scatter.In(-5, 5), 4), kBlock - 4);
            y += scatter.In(2, 4);
            cairo_line_to(cr, x, y);
        }
        cairo_stroke(cr);
    }
}

// Faint crystals sunk in the rock, each with a dim glow.
void SunkCrystals(cairo_t* cr, const Palette& palette, Scatter& scatter) {
    for (int i = 0; i < 2; ++i) {
        const double x = scatter.In(16, kBlock - 16);
        // The largest crystal reaches 2 * 7 = 14 up from its centre, so its body stays 2 inside
        // the block.
        const double y = scatter.In(16, kBlock - 16);
        const double size = scatter.In(3, 7);
        kit::Glow(cr, {x, y}, size * 2.5, palette.woods.highlight, 0.22);
        cairo_new_path(cr);
        cairo_move_to(cr, x, y - 2 * size);
        cairo_line_to(cr, x + size, y - size);
        cairo_line_to(cr, x + size, y + size);
        cairo_line_to(cr, x, y + 1.6 * size);
        cairo_line_to(cr, x - size, y + size);
        cairo_line_to(cr, x - size, y - size);
        cairo_close_path(cr);
        kit::SetSource(cr, palette.woods.highlight, 0.45);
        cairo_fill(cr);
    }
}

// Only the bark comes from the scatter; the trunks run from the block's top to bottom whatever the
// variant.
void Trunks(cairo_t* cr, const Palette& palette, Scatter& scatter, double bottom) {
    kit::SetSource(cr, palette.woods.shadow, 0.55);
    for (const auto& trunk : kFarTrunks) {
        cairo_rectangle(cr, trunk[0], 0, trunk[1], bottom);
        cairo_fill(cr);
    }
    for (const auto& trunk : kTrunks) {
        cairo_rectangle(cr, trunk[0], 0, trunk[1], bottom);
        kit::SetSource(cr, palette.woods.shadow);
        cairo_fill(cr);
        // Bark: short lines down the trunk.
        kit::SetSource(cr, palette.woods.base);
        cairo_set_line_width(cr, 1);
        for (int line = 0; line < 4; ++line) {
            const double x = trunk[0] + scatter.In(3, trunk[1] - 3);
            // A bark line is at most 16 long, so it ends at least 4 above the trunk's end.
            const double y = scatter.In(4, bottom - 20);
            cairo_move_to(cr, x, y);
            cairo_line_to(cr, x, y + scatter.In(8, 16));
            cairo_stroke(cr);
        }
    }
}

void Foliage(cairo_t* cr, const Palette& palette, Scatter& scatter, double bottom) {
    const int clumps = 2 + int(scatter.Next() * 2);
    for (int clump = 0; clump < clumps; ++clump) {
        // A leaf's centre strays up to 10 sideways and its half width is up to 10, so 22 keeps the
        // clump 2 clear of the edge. Up and down it needs 6 + 7 = 13 of the 18.
        const double x = scatter.In(22, kBlock - 22);
        const double y = scatter.In(18, bottom - 18);
        for (int leaf = 0; leaf < 5; ++leaf) {
            const kit::Point centre{x + scatter.In(-10, 10), y + scatter.In(-6, 6)};
            kit::Ellipse(cr, centre, scatter.In(6, 10), scatter.In(4, 7));
            kit::SetSource(cr, palette.woods.highlight, 0.9);
            cairo_fill(cr);
        }
    }
}

// Roots spread from each trunk's foot over the line where the rock begins.
void Roots(cairo_t* cr, const Palette& palette) {
    kit::SetSource(cr, palette.woods.shadow);
    cairo_set_line_width(cr, 2.5);
    for (const auto& trunk : kTrunks) {
        const double middle = trunk[0] + trunk[1] / 2;
        // Each foot follows the wave: the first trunk's middle is at x = 44, where the rock begins
        // at about 67.4. The roots start 2 above that, inside the trunk, so that no gap shows.
        const double foot = WoodsLine(middle);
        for (double spread : {-14.0, -5.0, 6.0, 15.0}) {
            cairo_move_to(cr, middle + spread * 0.3, foot - 2);
            cairo_curve_to(cr, middle + spread * 0.7, foot + 4, middle + spread, foot + 8,
                           middle + spread * 1.2, foot + 14);
            cairo_stroke(cr);
        }
    }
}

}  // namespace

// Only "woods" and "glow" are told apart; another kind gets plain rock, though its text still
// changes the seed.
void PaintBackdrop(cairo_t* cr, const Palette& palette, const std::string& kind, int variant) {
    Scatter scatter(kind + std::to_string(variant));
    if (kind == "woods") {
        kit::SetSource(cr, palette.woods.base);
        cairo_paint(cr);
        Trunks(cr, palette, scatter, kBlock);
        Foliage(cr, palette, scatter, kBlock);
        return;
    }
    kit::SetSource(cr, palette.backdrop.base);
    cairo_paint(cr);
    Rocks(cr, palette, scatter, 0, kBlock);
    if (kind == "glow")
        SunkCrystals(cr, palette, scatter);
}

void PaintWoodsIntoCave(cairo_t* cr, const Palette& palette, int variant) {
    Scatter scatter("woods_cave" + std::to_string(variant));
    kit::SetSource(cr, palette.woods.base);
    cairo_paint(cr);
    // The trunks end at 78, just below the line's lowest point of 77, so the rock painted next
    // covers their ends. The foliage's limit of 60 keeps the leaves above the rock.
    Trunks(cr, palette, scatter, kWoodsLine + 6);
    Foliage(cr, palette, scatter, kWoodsLine - 12);

    cairo_new_path(cr);
    cairo_move_to(cr, 0, WoodsLine(0));
    for (double x = 2; x <= kBlock; x += 2)
        cairo_line_to(cr, x, WoodsLine(x));
    cairo_line_to(cr, kBlock, kBlock);
    cairo_line_to(cr, 0, kBlock);
    cairo_close_path(cr);
    kit::SetSource(cr, palette.backdrop.base);
    // The path is kept because the clip below uses the same shape.
    cairo_fill_preserve(cr);
    cairo_save(cr);
    cairo_clip(cr);
    Rocks(cr, palette, scatter, kWoodsLine + 6, kBlock);
    // The clip must go before the roots are drawn, as they begin above the rock and would lose
    // their upper ends.
    cairo_restore(cr);
    Roots(cr, palette);
}
