// The landscape of Kobi's world that the eruption scenes are built from: skies,
// hills, meadows, trees, rocks, smoke, and the volcano with its crater. Every
// piece is drawn in scene pixels; sizes and places come from the caller.
#pragma once

#include <cairo.h>

#include <vector>

#include "tools/generator/groups/story/StoryTones.h"
#include "tools/generator/kit/Geometry.h"
#include "tools/generator/kit/Palette.h"
#include "tools/generator/kit/Scatter.h"

namespace scenery {

using kit::Point;
using kit::Rect;

namespace tones = story::tones;

// For scattering stars, rocks and ash.
using kit::Scatter;

void FillSky(cairo_t* cr, Rect area, kit::Rgb colour);

struct Volcano {
    Point crater;         // the middle of the crater's mouth
    double mouth = 150;   // half the mouth's width
    double foot = 768;    // y where the cone meets the ground
    double spread = 1.2;  // how far the flanks widen per pixel down
    double poison = 0;    // 0 glowing lava in the crater .. 1 poisoned green
};
// The cone with its ridges and the crater's rim; the lava in the mouth.
void DrawVolcano(cairo_t* cr, const Volcano& volcano, double outline);
// Adds the crater's mouth to the path, for clipping what lies in the lava.
void MouthPath(cairo_t* cr, const Volcano& volcano);
// The half width of the cone at height y.
double FlankAt(const Volcano& volcano, double y);
// A glowing stream running from the rim down the cone; side -1 (left) .. 1.
void LavaRun(cairo_t* cr, const Volcano& volcano, double side, double length, double outline);
// A soft glow over the crater, fire-coloured or poison-coloured.
void CraterGlow(cairo_t* cr, const Volcano& volcano, double size);

// A glowing crack zig-zagging from start along angle (radians, 0 pointing
// down), narrowing as it goes.
void Crack(cairo_t* cr, Point start, double length, double angle, double width, int salt,
           double outline);
// A blob of lava flying toward heading, its tail streaming behind it.
void LavaBomb(cairo_t* cr, Point at, double size, Point heading, double outline);

void Boulder(cairo_t* cr, Point centre, double size, double turn, double outline);
void PoisonPuddle(cairo_t* cr, Point centre, double radiusX, double radiusY, double outline);
// Curved strokes beside something that shakes.
void ShakeMarks(cairo_t* cr, Point centre, double radius, double spread, double outline);

}  // namespace scenery
