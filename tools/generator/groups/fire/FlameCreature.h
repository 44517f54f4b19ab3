// The fire monster's rig, shared by its sheets and the intro's world after
// the eruption: a flame creature with coal eyes standing on the bottom of its
// collision box, in the coordinates of its 128-pixel frames. The flame and
// the coal eyes serve the bonfire it leaves too.
#pragma once

#include <cairo.h>

#include "tools/generator/kit/Face.h"
#include "tools/generator/kit/Geometry.h"

namespace fire {

struct FlamePose {
    double flicker = 0;  // phase of the flame tips, loops at 1
    double swell = 1;    // size about the feet
    double lean = 0;     // pixels the tips lean toward larger x
    double look = 0.3;   // -1 left .. 1 right
    double mouthOpen = 0;
    kit::EyeLook eyes = kit::EyeLook::Open;
    double flash = 0;
};

void DrawFlameCreature(cairo_t* cr, const FlamePose& pose, double outline);

// A flame standing on the bottom of rect, three tips flickering above.
void Flame(cairo_t* cr, const kit::Rect& rect, double flicker, double lean, double outline);
// look: -1 left .. 1 right, where the glint sits.
void CoalEye(cairo_t* cr, kit::Point at, double look, kit::EyeLook eyes, double outline);

}  // namespace fire
