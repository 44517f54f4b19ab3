// The villain's rig: a lanky, hooded poisoner in a red cloak, with a long
// nose, yellow eyes and a sly grin, drawn facing the viewer from a few pose
// numbers. He mixes the poison and flies the first spaceship.
#pragma once

#include <cairo.h>

#include "tools/generator/kit/Geometry.h"

namespace story {

// Rig units: the villain stands 120 units tall from his soles to the tip of
// his hood, the point between his feet at (0, 0), y up negative.
inline constexpr double kVillainHeight = 120;

struct VillainPose {
    kit::Point leftHand{-24, -40};  // where his paws are, in rig units
    kit::Point rightHand{24, -40};
    double grin = 1;   // 0 a flat mouth .. 1 a wide sneaky grin
    double brows = 1;  // 0 level .. 1 slanting hard toward the nose
    double eyeOpen = 1;
    kit::Point look{0.2, 0.3};
    double lean = 0;  // radians about the feet
};

// scale: pixels per rig unit.
void DrawVillain(cairo_t* cr, kit::Point ground, double scale, const VillainPose& pose,
                 double outline);
// The hooded head alone, its face centred on centre.
void DrawVillainHead(cairo_t* cr, kit::Point centre, double scale, const VillainPose& pose,
                     double outline);
// One paw again, over a prop the scene has drawn in it after the rig.
void DrawVillainPaw(cairo_t* cr, kit::Point ground, double scale, const VillainPose& pose,
                    kit::Point hand, double outline);
// One arm alone reaching into a close-up: the sleeve from shoulder to the paw
// at hand, both in picture pixels, its claws turned by turn radians from
// pointing up.
void DrawVillainArm(cairo_t* cr, kit::Point shoulder, kit::Point hand, double scale, double turn,
                    double outline);
// Where a hand of the pose lies in the picture.
kit::Point VillainHandAt(kit::Point ground, double scale, const VillainPose& pose, kit::Point hand);

}  // namespace story
