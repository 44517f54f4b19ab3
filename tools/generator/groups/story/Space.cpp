/*
 * Paints stars, haze and planets onto a cairo context, with places and sizes taken from
 * kit::Scatter by index and seed. Starfield and Nebula work directly in the caller's coordinates.
 * Planet instead switches to units in which its radius is 1 and clips to the disc, and its helpers
 * depend on both: they draw over the rim and leave the cutting to that clip. The layers go on in a
 * fixed order, from the sea up to the night side, which darkens what lies beneath it.
 */
#include "tools/generator/groups/story/Space.h"

#include <cmath>
#include <vector>

#include "tools/generator/groups/story/StoryTones.h"
#include "tools/generator/kit/Motion.h"
#include "tools/generator/kit/Paint.h"
#include "tools/generator/kit/Scatter.h"
#include "tools/generator/kit/Shapes.h"

namespace story {

using kit::Point;

namespace {

// An empty rectangle contains nothing, so an empty calm area leaves the whole field at normal
// brightness. The edges count as inside.
bool Inside(const kit::Rect& r, Point p) {
    return !r.Empty() && p.x >= r.x && p.x <= r.Right() && p.y >= r.y && p.y <= r.Bottom();
}

void Twinkle(cairo_t* cr, Point at, double size, double alpha) {
    kit::Glow(cr, at, size * 2.2, tones::kStar, 0.35 * alpha);
    kit::Star(cr, at, 4, size * 1.8, size * 0.45, 0);
    kit::PaintFlat(cr, tones::kStar, 0, alpha);
}

}  // namespace

// Uses the seeds from seed to seed + 3, so two fields meant to look unrelated need seeds at least
// 4 apart.
void Starfield(cairo_t* cr, kit::Rect area, int seed, const StarfieldStyle& style) {
    static constexpr kit::Rgb kTints[] = {tones::kStar, kit::Hex(0xcfe0ff), kit::Hex(0xffe2b0)};
    for (int i = 0; i < style.count; ++i) {
        const Point at{kit::ScatterIn(i, seed, area.x, area.Right()),
                       kit::ScatterIn(i, seed + 1, area.y, area.Bottom())};
        // Most stars are small and dim; a few are bright.
        const double brightness = std::pow(kit::Scatter(i, seed + 2), 3);
        const bool calm = Inside(style.calm, at);
        const double alpha = calm ? 0.25 + 0.2 * brightness : 0.35 + 0.65 * brightness;
        const double radius = calm ? 0.7 : 0.6 + (style.biggest - 0.6) * brightness;
        // Stars in the calm area do not twinkle, whatever the share. A twinkle replaces the dot
        // and takes the plain star colour, not a tint.
        if (!calm && kit::Scatter(i, seed + 3) < style.twinkleShare) {
            Twinkle(cr, at, radius + 1, alpha);
            continue;
        }
        kit::Circle(cr, at, radius);
        kit::PaintFlat(cr, kTints[i % 3], 0, alpha);
    }
}

void Nebula(cairo_t* cr, Point centre, double radiusX, double radiusY, kit::Rgb colour, int seed) {
    for (int i = 0; i < 9; ++i) {
        const double a = kit::kTau * kit::Scatter(i, seed);
        // The square root spreads the puffs evenly over the ellipse's area; a plain scatter would
        // crowd them in the middle.
        const double d = std::sqrt(kit::Scatter(i, seed + 1));
        const Point at =
            centre + Point{std::cos(a) * radiusX * d * 0.7, std::sin(a) * radiusY * d * 0.7};
        const double size = kit::ScatterIn(i, seed + 2, 0.35, 0.6);
        kit::Bumpy(cr, at, radiusX * size, radiusY * size, 7, 0.12, kit::Scatter(i, seed + 3));
        // Depth comes from overlap alone: one puff covers 5.5 percent, three on top of each other
        // about 16.
        kit::PaintFlat(cr, colour, 0, 0.055);
    }
}

namespace {

// An irregular rounded shape, as a coastline.
void Blob(cairo_t* cr, Point centre, double radiusX, double radiusY, int seed) {
    std::vector<Point> points;
    for (int i = 0; i < 9; ++i) {
        const double a = kit::kTau * i / 9;
        // Each of the nine points gets its own distance, 0.65 to 1.1 of the radius, which makes
        // the bays and headlands.
        const double k = kit::ScatterIn(i, seed, 0.65, 1.1);
        points.push_back(centre + Point{std::cos(a) * radiusX * k, std::sin(a) * radiusY * k});
    }
    kit::SmoothClosed(cr, points);
}

// The first continent lies in the middle (kMainland), the others spread round
// the globe, one to each slice.
void Continents(cairo_t* cr, const PlanetStyle& style) {
    for (int i = 0; i < style.continents; ++i) {
        // Each continent keeps to the first 70 percent of its slice: with five, that is 50 of 72
        // degrees. No continents means no pass through the loop, so the division is never by zero.
        const double a = kit::kTau * (i + 0.7 * kit::Scatter(i, style.seed)) / style.continents;
        const double d = kit::ScatterIn(i, style.seed + 1, 0.45, 0.85);
        // The first one's place is fixed rather than scattered because a surface drawing relies on
        // finding land at kMainland.
        const Point at = i == 0 ? kMainland : Point{std::cos(a) * d, std::sin(a) * d};
        const double size = i == 0 ? 0.32 : kit::ScatterIn(i, style.seed + 2, 0.18, 0.36);
        Blob(cr, at, size * 1.3, size, style.seed + 10 * i);
        kit::PaintShape(cr, style.land, 0, kit::Shading{0.12, 0.08});
    }
}

void CloudWisps(cairo_t* cr, const PlanetStyle& style) {
    if (style.clouds <= 0)
        return;
    for (int i = 0; i < 4; ++i) {
        const double y = kit::ScatterIn(i, style.seed + 7, -0.7, 0.7);
        const double x = kit::ScatterIn(i, style.seed + 8, -0.6, 0.5);
        kit::Capsule(cr, {x, y}, {x + kit::ScatterIn(i, style.seed + 9, 0.25, 0.5), y - 0.04},
                     0.035);
        kit::PaintFlat(cr, kit::kWhite, 0, style.clouds);
    }
}

// The night side: everything but a circle shifted toward the light.
void NightSide(cairo_t* cr, const PlanetStyle& style) {
    // With the even-odd rule the fill covers what lies in exactly one of the two circles. The part
    // of the shifted circle that sticks out beyond radius 1.05 would be filled too, but it lies
    // outside Planet's clip at radius 1, so what remains is the dark crescent at the lower right.
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    kit::Circle(cr, {0, 0}, 1.05);
    kit::Circle(cr, {-0.36, -0.3}, 1.04);
    kit::SetSource(cr, style.sea.shadow, 0.75);
    cairo_fill(cr);
    kit::Circle(cr, {0, 0}, 1.05);
    // The same trick with a small shift leaves a thin lit rim at the upper left, about 0.07 of the
    // radius at its widest.
    kit::Circle(cr, {0.05, 0.05}, 1.0);
    kit::SetSource(cr, style.sea.highlight, 0.45);
    cairo_fill(cr);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
}

}  // namespace

void Planet(cairo_t* cr, Point centre, double radius, const PlanetStyle& style, double outline) {
    // The ring of air spans from 0.25 to 2.75 outlines beyond the edge, so most of it stays
    // visible beside the final outline.
    kit::Circle(cr, centre, radius + outline * 1.5);
    kit::StrokePath(cr, style.air, outline * 2.5, 0.4);
    cairo_save(cr);
    cairo_translate(cr, centre.x, centre.y);
    // radius must not be 0: cairo cannot invert such a scale and puts the context into an error
    // state.
    cairo_scale(cr, radius, radius);
    kit::Circle(cr, {0, 0}, 1);
    cairo_clip(cr);
    kit::SetSource(cr, style.sea.base);
    cairo_paint(cr);
    Continents(cr, style);
    // surface may be left unset, and calling an empty std::function throws.
    if (style.surface)
        style.surface(cr);
    CloudWisps(cr, style);
    NightSide(cr, style);
    cairo_restore(cr);
    // Drawn after the restore, as the disc's clip would cut off the outer half of the line.
    kit::Circle(cr, centre, radius);
    kit::StrokePath(cr, kit::kOutline, outline);
}

}  // namespace story
