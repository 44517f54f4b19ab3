/*
 * Draws the ship in units of its own length, nose toward larger x, after Spaceship has moved,
 * turned and scaled the context. The parts go on from back to front: exhaust, upper fin, hull,
 * lower fin, window. Hull and Window each copy their path so that one shape can be filled, used as
 * a clip and outlined again at the end. The pilot is supplied by the caller and drawn inside the
 * window's clip.
 */
#include "tools/generator/groups/story/Spaceship.h"

#include "tools/generator/groups/story/StoryTones.h"
#include "tools/generator/kit/Paint.h"
#include "tools/generator/kit/Shapes.h"

namespace story {

using kit::Point;

namespace {

// In the ship's own units: the nose at x 0.5, the tail at -0.5.
constexpr Point kWindow{0.14, -0.03};
constexpr double kWindowRadius = 0.12;

// Points run from the nose along the upper side to the tail and back below. The pairs mirror each
// other across y 0, so a change to one side needs the same change on the other.
void HullPath(cairo_t* cr) {
    kit::SmoothClosed(cr, {{0.5, 0.01},
                           {0.36, -0.13},
                           {0.1, -0.2},
                           {-0.2, -0.19},
                           {-0.42, -0.13},
                           {-0.47, 0},
                           {-0.42, 0.13},
                           {-0.2, 0.19},
                           {0.1, 0.2},
                           {0.36, 0.13}});
}

// One fin above (side -1) or below (side 1) the hull.
void Fin(cairo_t* cr, double side, const ShipStyle& style, double outline) {
    // Spikes lengthen the fin from 0.3 to 0.42 and sweep its tip back from x -0.4 to -0.54. side
    // flips y alone, so both fins share one shape; their roots lie within the hull, leaving no
    // gap.
    const double reach = 0.3 + 0.12 * style.spikes;
    const double hook = 0.14 * style.spikes;
    kit::SmoothClosed(cr, {{-0.02, side * 0.15},
                           {-0.22, side * (reach - 0.06)},
                           {-0.4 - hook, side * reach},
                           {-0.47 - hook * 0.5, side * (reach - 0.05)},
                           {-0.42, side * 0.1}});
    kit::PaintShape(cr, style.trim, outline);
}

void Flame(cairo_t* cr, double flame, double outline) {
    // At flame 1 the outer flame is 0.38 long and ends at x -0.88, while the core, at 0.6 of that,
    // ends near -0.73.
    const double reach = 0.16 + 0.22 * flame;
    kit::Glow(cr, {-0.55, 0}, 0.16 + 0.08 * flame, kit::tones::kFlame.base, 0.5);
    kit::Teardrop(cr, {-0.5, 0}, 0.07, {-0.5 - reach, 0});
    kit::PaintGlowing(cr, kit::tones::kFlame, outline);
    kit::Teardrop(cr, {-0.5, 0}, 0.04, {-0.5 - reach * 0.6, 0});
    kit::PaintGlowing(cr, kit::tones::kFlameCore, 0);
}

void Exhaust(cairo_t* cr, double flame, double outline) {
    // Zero leaves the flame out altogether, since even the smallest positive value draws one 0.16
    // long. The nozzle follows to cover its root.
    if (flame > 0)
        Flame(cr, flame, outline);
    kit::RoundedRect(cr, {-0.53, -0.08, 0.09, 0.16}, 0.03);
    kit::PaintShape(cr, kit::tones::kGunMetal, outline);
}

void Window(cairo_t* cr, const ShipStyle& style, double outline) {
    kit::Circle(cr, kWindow, kWindowRadius + 0.025);
    kit::PaintShape(cr, kit::tones::kGunMetal, outline);
    kit::Circle(cr, kWindow, kWindowRadius);
    // Painting uses up the current path, and cairo_save does not keep it, so the glass is copied
    // for the clip and the last outline. The copy is in user coordinates: it must be appended
    // under the same transform it was taken in, outside the pilot's scaling. It has to be
    // destroyed here.
    cairo_path_t* glass = cairo_copy_path(cr);
    kit::PaintFlat(cr, tones::kWindow.shadow, 0);
    cairo_save(cr);
    cairo_append_path(cr, glass);
    cairo_clip(cr);
    // Without a pilot the window simply shows the dark glass.
    if (style.pilot) {
        cairo_save(cr);
        cairo_translate(cr, kWindow.x, kWindow.y);
        cairo_scale(cr, kWindowRadius, kWindowRadius);
        style.pilot(cr);
        cairo_restore(cr);
    }
    // A glint across the glass.
    kit::Ellipse(cr, kWindow + Point{-0.05, -0.06}, 0.045, 0.025);
    kit::PaintFlat(cr, kit::kWhite, 0, 0.75);
    cairo_restore(cr);
    cairo_append_path(cr, glass);
    kit::StrokePath(cr, kit::kOutline, outline);
    cairo_path_destroy(glass);
}

void Hull(cairo_t* cr, const ShipStyle& style, double outline) {
    HullPath(cr);
    cairo_path_t* hull = cairo_copy_path(cr);
    kit::PaintShape(cr, style.hull, outline);
    cairo_save(cr);
    cairo_append_path(cr, hull);
    cairo_clip(cr);
    // The nose cone and a band round the middle in the trim colour.
    kit::Circle(cr, {0.62, 0}, 0.22);
    // The circle reaches back to x 0.4, and the band is taller than the hull; the clip trims both
    // to the hull's curve.
    kit::PaintShape(cr, style.trim, outline);
    cairo_rectangle(cr, -0.2, -0.3, 0.07, 0.6);
    kit::PaintShape(cr, style.trim, outline);
    cairo_restore(cr);
    cairo_append_path(cr, hull);
    // The trim has covered the inner half of the hull's outline, so it is stroked once more.
    kit::StrokePath(cr, kit::kOutline, outline);
    cairo_path_destroy(hull);
    for (const double x : {-0.05, -0.3}) {
        kit::Circle(cr, {x, 0.01}, 0.035);
        kit::PaintShape(cr, tones::kWindow, outline * 0.7);
    }
}

}  // namespace

void Spaceship(cairo_t* cr, Point centre, double length, double heading, const ShipStyle& style,
               double flame, double outline) {
    cairo_save(cr);
    // cairo applies these to the drawing in reverse: scale, turn, then move. With length 200 and a
    // heading of a quarter turn, the nose at 0.5 lands about 100 below centre. A heading of half a
    // turn leaves the ship upside down, not mirrored. length must not be 0.
    cairo_translate(cr, centre.x, centre.y);
    cairo_rotate(cr, heading);
    cairo_scale(cr, length, length);
    Exhaust(cr, flame, outline);
    Fin(cr, -1, style, outline);
    Hull(cr, style, outline);
    Fin(cr, 1, style, outline);
    Window(cr, style, outline);
    cairo_restore(cr);
}

}  // namespace story
