// Pieces of the sky: a starfield, hazy nebulae and planets, shared by the
// menu's night and the intro's views of space.
#pragma once

#include <cairo.h>

#include <functional>

#include "tools/generator/kit/Geometry.h"
#include "tools/generator/kit/Palette.h"

namespace story {

struct StarfieldStyle {
    int count = 200;
    double biggest = 2.2;        // radius of the brightest dots
    double twinkleShare = 0.05;  // share of stars drawn as four-pointed twinkles
    kit::Rect calm;              // where only faint small stars go (menu items lie over it)
};

void Starfield(cairo_t* cr, kit::Rect area, int seed, const StarfieldStyle& style);

// A soft flat haze of overlapping translucent puffs.
void Nebula(cairo_t* cr, kit::Point centre, double radiusX, double radiusY, kit::Rgb colour,
            int seed);

// Where the first continent lies, in planet units (the radius is 1), for
// what a surface draws on it.
inline constexpr kit::Point kMainland{0, -0.2};

struct PlanetStyle {
    kit::Tone sea;
    kit::Tone land;
    kit::Rgb air;  // the thin ring of atmosphere
    int continents = 5;
    int seed = 1;
    double clouds = 0.7;  // opacity of the cloud wisps, 0 for none
    // Drawn on the surface before the night side darkens it, with the
    // planet's middle at the origin and its radius as 1 unit.
    std::function<void(cairo_t*)> surface;
};

void Planet(cairo_t* cr, kit::Point centre, double radius, const PlanetStyle& style,
            double outline);

}  // namespace story
