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

void Boulder(cairo_t* cr, Point centre, double size, double turn, double outline);
void PoisonPuddle(cairo_t* cr, Point centre, double radiusX, double radiusY, double outline);
// Curved strokes beside something that shakes.
void ShakeMarks(cairo_t* cr, Point centre, double radius, double spread, double outline);

}  // namespace scenery
