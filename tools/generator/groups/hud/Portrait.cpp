/*
 * Draws Kobi enlarged in a round window, blinking and smiling over the loop, then lays a gold ring
 * over the window's edge.
 */
#include "tools/generator/groups/hud/Portrait.h"

#include "tools/generator/groups/hero/Kobi.h"
#include "tools/generator/kit/Motion.h"
#include "tools/generator/kit/Paint.h"
#include "tools/generator/kit/Shapes.h"

namespace hud {

void DrawPortrait(cairo_t* cr, double size, double loop) {
    namespace tones = kit::tones;
    const kit::Point c{size / 2.0, size / 2.0};
    // The margin of 6 leaves room for the ring: its widest stroke ends at r + 5.5, half a pixel
    // inside the picture.
    const double r = size / 2.0 - 6;
    kit::Circle(cr, c, r);
    cairo_path_t* window = cairo_copy_path(cr);
    kit::PaintShape(cr, {kit::Hex(0x2a2a5a), kit::Hex(0x1c1c40), kit::Hex(0x3c3c78)}, 0);
    cairo_save(cr);
    cairo_append_path(cr, window);
    cairo_clip(cr);
    cairo_translate(cr, c.x, c.y + 10);
    cairo_scale(cr, 1.75, 1.75);
    hero::KobiPose pose;
    pose.eyeOpen = kit::BlinkOpenness(loop, 0.5, 0.25);
    pose.smile = 1 + 0.5 * kit::Bump(kit::Segment(loop, 0.6, 1));
    pose.look = {0.2, 0.1};
    hero::DrawKobi(cr, {-8, 38}, pose, 3);
    cairo_restore(cr);
    cairo_path_destroy(window);
    // Drawn after the restore, so the ring is neither clipped nor scaled; the gold leaves 2 pixels
    // of outline on either side.
    kit::Circle(cr, c, r + 1);
    kit::StrokePath(cr, kit::kOutline, 9);
    kit::Circle(cr, c, r + 1);
    kit::StrokePath(cr, tones::kGold.base, 5);
    kit::Circle(cr, c, r - 0.5);
    kit::StrokePath(cr, tones::kGold.highlight, 1.5);
}

}  // namespace hud
