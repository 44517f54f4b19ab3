// The galloping beast's rig, shared by its sheets and the intro, where a tame
// creature of Kobi's world turns into it: the beast drawn from a few pose
// numbers in the coordinates of its 128-pixel frames.
#pragma once

#include <cairo.h>

#include "tools/generator/kit/Face.h"
#include "tools/generator/kit/Geometry.h"

namespace beast {

struct BeastPose {
    double lie = 0;       // 0 standing .. 1 lying on its belly, legs folded
    double lift = 0;      // pixels the body rises
    double pitch = 0;     // radians, nose down when positive
    double stride = 0;    // gallop phase, loops at 1; legs stand when swing is 0
    double swing = 0;     // how far the legs swing, radians
    double headTurn = 0;  // radians, a head shake
    double tail = 0;      // radians the tail swings up
    double squash = 1;
    double eyeOpen = 1;
    kit::Point look{0.5, 0.1};
    kit::EyeLook eyes = kit::EyeLook::Open;
    double mouthOpen = 0;
    double flash = 0;
    // 0 the beast .. 1 the gentle calf it was before the poison: lavender
    // fur with cream spots for stripes, nubs for horns, no fangs.
    double tame = 0;
};

// Where the head sits in the frame, for what is drawn beside it.
inline constexpr kit::Point kHead{79, 39};

void DrawBeast(cairo_t* cr, const BeastPose& pose, double outline);

}  // namespace beast
