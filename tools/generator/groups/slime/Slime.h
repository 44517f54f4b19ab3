// The slime rig shared by the poison slime and the bounce slime: a jelly dome
// standing on the bottom of its collision box, drawn from a few pose numbers.
#pragma once

#include <cairo.h>

#include "tools/generator/kit/Face.h"
#include "tools/generator/kit/Geometry.h"
#include "tools/generator/kit/Palette.h"

namespace slime {

struct SlimePose {
    kit::Tone tone;
    double squash = 1;  // height factor; width follows to keep the area
    double lean = 0;    // the top shifted forward by this share of the height
    double flat = 0;    // 0 a dome .. 1 a puddle as high as the flat box
    double lift = 0;    // pixels above the ground
    double eyeOpen = 1;
    kit::Point look{0.4, 0};
    kit::EyeLook eyes = kit::EyeLook::Open;
    double smile = 1;
    double mouthOpen = 0;
    double bubbles = 0;  // phase of the bubbles rising inside, loops at 1
    double sparkle = 0;  // 0..1 a magic shimmer round the body
    double flash = 0;
    double opacity = 1;
};

// box: the standing collision box in frame pixels; the dome fills it at rest.
// flatHeight: the height of the lying-flat box.
void DrawSlime(cairo_t* cr, kit::Rect box, double flatHeight, const SlimePose& pose,
               double outline);

}  // namespace slime
