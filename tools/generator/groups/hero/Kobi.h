// Kobi's rig: the whole hero drawn from a handful of pose numbers, so each of
// his animations is a pose written over time. The HUD portrait uses it too.
#pragma once

#include <cairo.h>

#include "tools/generator/kit/Face.h"
#include "tools/generator/kit/Geometry.h"

namespace hero {

struct KobiPose {
    double squash = 1;     // height factor about the feet; width follows to keep the area
    double lean = 0;       // radians about the feet, forward (toward larger x) when positive
    double lift = 0;       // pixels above the ground
    double spin = 0;       // radians about the middle of the body
    kit::Point frontFoot;  // feet moved from where they stand, pixels
    kit::Point backFoot;
    double tuck = 0;      // 0..1: the legs drawn up under the body
    double ears = 0;      // radians the ears swing back
    double tail = 0;      // radians the tail swings up
    double arm = 0;       // radians the front arm swings forward
    double armReach = 7;  // pixels from the shoulder to the paw
    // In play the arm is the one in the gun's picture, raised to the gun.
    bool holdsGun = false;
    double eyeOpen = 1;
    kit::Point look{0.35, 0};
    kit::EyeLook eyes = kit::EyeLook::Open;
    double smile = 1;      // -1 frown .. 1 smile
    double mouthOpen = 0;  // pixels
    double brows = 0;      // 0 none; > 0 knitted in anger, < 0 raised in sorrow
    double tear = 0;       // 0 none; 0..1 a tear running down from the near eye
    double flash = 0;      // 0..1 toward white
    double opacity = 1;
};

// Kobi is 45 pixels wide and 71 high from his ear tips to his soles; ground is
// the point between his feet.
inline constexpr double kKobiHeight = 71;

void DrawKobi(cairo_t* cr, kit::Point ground, const KobiPose& pose, double outline);

}  // namespace hero
