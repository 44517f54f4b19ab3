/*
 * Paints single 32 by 32 cells of stone platform or wooden bridge that continue into their
 * neighbours when set side by side. Both painters take the body's shape from BarPath, where the
 * SlabEnds flags decide whether a side stops inside the cell or runs past it. A bridge also hangs
 * a rope below its deck and gets a post at each open end. Details that repeat along a run are
 * placed so that their spacing carries on across the cell border.
 */
#include "tools/levels/tiles/SlabPictures.h"

#include <cmath>

#include "tools/generator/kit/Paint.h"
#include "tools/generator/kit/Shapes.h"

namespace {

constexpr double kTile = 32;
constexpr double kLine = 2.2;

// A bar from top to bottom, rounded at its open ends; a joined side runs on
// past the cell so that its outline falls outside.
void BarPath(cairo_t* cr, SlabEnds ends, double top, double bottom, double inset) {
    // With an inset of 2, a single piece reaches from x = 2 to 30, while a middle piece reaches
    // from -6 to 38.
    const double left = ends.left ? inset : -6;
    const double right = ends.right ? kTile - inset : kTile + 6;
    // Dividing by more than 2 keeps the two corners of a side from meeting: a fifth of the height
    // stays straight. A bridge deck 8.9 high gets a radius of 3.56.
    const double radius = (bottom - top) / 2.5;
    cairo_new_path(cr);
    cairo_move_to(cr, left + radius, top);
    cairo_line_to(cr, right - radius, top);
    cairo_arc(cr, right - radius, top + radius, radius, -M_PI / 2, 0);
    cairo_line_to(cr, right, bottom - radius);
    cairo_arc(cr, right - radius, bottom - radius, radius, 0, M_PI / 2);
    cairo_line_to(cr, left + radius, bottom);
    cairo_arc(cr, left + radius, bottom - radius, radius, M_PI / 2, M_PI);
    cairo_line_to(cr, left, top + radius);
    cairo_arc(cr, left + radius, top + radius, radius, M_PI, 1.5 * M_PI);
    cairo_close_path(cr);
}

void Post(cairo_t* cr, const Palette& palette, double x) {
    // Starts at y = 1 and runs one pixel past the cell's bottom.
    cairo_rectangle(cr, x, 1, 6, kTile);
    kit::PaintFlat(cr, palette.wood.shadow, kLine);
    cairo_rectangle(cr, x + 1.5, 3, 1.5, kTile - 4);
    kit::SetSource(cr, palette.wood.highlight);
    cairo_fill(cr);
}

}  // namespace

void PaintPlatform(cairo_t* cr, const Palette& palette, SlabEnds ends) {
    const double top = kLine / 2;
    const double bottom = 27;
    BarPath(cr, ends, top, bottom, 2);
    kit::SetSource(cr, palette.stone.base);
    cairo_fill_preserve(cr);
    cairo_save(cr);
    cairo_clip_preserve(cr);
    // The strips reach from -8 to 40, wider than a joined bar, so they never end short of its
    // sides.
    cairo_rectangle(cr, -8, top, kTile + 16, 4);
    kit::SetSource(cr, palette.stone.highlight);
    cairo_fill(cr);
    cairo_rectangle(cr, -8, bottom - 5, kTile + 16, 5);
    kit::SetSource(cr, palette.stone.shadow);
    cairo_fill(cr);
    // The joints between the blocks of the slab, one in every cell.
    kit::SetSource(cr, palette.stone.shadow);
    cairo_set_line_width(cr, 1.2);
    // A joint in the middle of each cell makes blocks 32 wide that span the cell borders.
    cairo_move_to(cr, 16, top + 4);
    cairo_line_to(cr, 16, bottom - 5);
    cairo_stroke(cr);
    cairo_restore(cr);
    kit::SetSource(cr, kit::kOutline);
    cairo_set_line_width(cr, kLine);
    cairo_stroke(cr);
}

void PaintBridge(cairo_t* cr, const Palette& palette, SlabEnds ends) {
    // The rope sags between the posts and meets each cell's edge at one height.
    kit::SetSource(cr, palette.rope);
    cairo_set_line_width(cr, 1.6);
    // Both control points lie at y = 22, which brings the curve down to y = 20 at the middle of
    // the cell.
    cairo_move_to(cr, 0, 14);
    cairo_curve_to(cr, 10, 22, 22, 22, kTile, 14);
    cairo_stroke(cr);
    // Posts come after the rope, to cover its ends, and before the deck, which then covers their
    // upper part. They stand at x = 2 to 8 and 24 to 30, mirror images of each other.
    if (ends.left)
        Post(cr, palette, 2);
    if (ends.right)
        Post(cr, palette, kTile - 8);

    const double top = kLine / 2;
    const double bottom = 10;
    BarPath(cr, ends, top, bottom, 0.5);
    kit::SetSource(cr, palette.wood.base);
    cairo_fill_preserve(cr);
    cairo_save(cr);
    cairo_clip_preserve(cr);
    cairo_rectangle(cr, -8, top, kTile + 16, 2.5);
    kit::SetSource(cr, palette.wood.highlight);
    cairo_fill(cr);
    kit::SetSource(cr, palette.wood.shadow);
    cairo_set_line_width(cr, 1.2);
    // Seams fall at 4, 12, 20 and 28; the next cell's first is again 8 further on, so the planks
    // keep one width along the whole bridge.
    for (double seam = 4; seam < kTile; seam += 8) {
        cairo_move_to(cr, seam, top + 1);
        cairo_line_to(cr, seam, bottom - 1);
        cairo_stroke(cr);
    }
    cairo_restore(cr);
    kit::SetSource(cr, kit::kOutline);
    cairo_set_line_width(cr, kLine);
    cairo_stroke(cr);
}
