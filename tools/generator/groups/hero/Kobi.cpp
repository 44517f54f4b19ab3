/*
 * Turns a KobiPose into a picture of Kobi. DrawKobi sets up the transforms that move the whole
 * figure, then Body paints the parts at fixed places in the rig's frame, from the tail at the back
 * to the front foot and arm. The parts take only their own offsets and angles from the pose and
 * needn't know how the figure is placed.
 */
#include "tools/generator/groups/hero/Kobi.h"

#include <cmath>

#include "tools/generator/kit/Motion.h"
#include "tools/generator/kit/Paint.h"
#include "tools/generator/kit/Shapes.h"

namespace hero {

using kit::Point;
namespace tones = kit::tones;

namespace {

// In the rig's own frame: origin between the feet, y up is negative.
constexpr Point kBodyCentre{0, -30};
constexpr double kBodyRadiusX = 22.5;
// The body ends near y -1.5, while the feet, centred at -4 and 4.5 in half-height, reach 0.5 below
// the ground line.
constexpr double kBodyRadiusY = 28.5;
constexpr Point kBackFootRest{-9, -4};
constexpr Point kFrontFootRest{10, -4};

void BodyPath(cairo_t* cr) {
    kit::Bumpy(cr, kBodyCentre, kBodyRadiusX, kBodyRadiusY, 18, 0.045);
}

// Angle 0 points straight up and a positive one tips toward larger x. The vector has length 1, so
// 15 and 11 are pixels along the ear.
void Ear(cairo_t* cr, Point base, double angle, double outline) {
    const Point along{std::sin(angle), -std::cos(angle)};
    kit::Teardrop(cr, base, 7.5, base + along * 15);
    kit::PaintShape(cr, tones::kFur, outline);
    kit::Teardrop(cr, base + along * 2, 3.5, base + along * 11);
    kit::PaintFlat(cr, tones::kBlush.base, 0);
}

void Foot(cairo_t* cr, Point foot, double tuck, double outline) {
    const Point at = foot + Point{0, -9 * tuck};
    kit::Ellipse(cr, at + Point{2, 0}, 8, 4.5);
    kit::PaintShape(cr, tones::kFur, outline);
}

void Tail(cairo_t* cr, double swing, double outline) {
    cairo_save(cr);
    // Both layers turn about one pivot inside the body's outline, so the tail's root stays hidden
    // once the body is painted over it.
    kit::RotateAbout(cr, {-18, -16}, -swing);
    kit::Bumpy(cr, {-25, -20}, 9, 8, 7, 0.12, 0.3);
    kit::PaintShape(cr, tones::kFur, outline);
    kit::Bumpy(cr, {-28, -23}, 4, 3.5, 5, 0.15);
    kit::PaintFlat(cr, tones::kBelly.base, 0);
    cairo_restore(cr);
}

// A short round arm at the side of the belly, hanging a little forward.
void Arm(cairo_t* cr, double swing, double reach, double outline) {
    const Point shoulder{-4, -28};
    // With swing 0 and reach 7 the paw hangs about 3.4 forward of the shoulder and 6.1 below it;
    // swing 2.5 points the arm almost straight up.
    const Point paw = shoulder + Point{std::sin(0.5 + swing), std::cos(0.5 + swing)} * reach;
    kit::Capsule(cr, shoulder, paw, 4.5);
    kit::PaintShape(cr, tones::kFur, outline);
}

// A brow over each eye, its end toward the other eye lowered in anger and
// raised in sorrow.
void Brows(cairo_t* cr, Point nearEye, Point farEye, double brows) {
    // Larger y is lower on the picture: brows 1 drops the inner ends by 3.5 pixels, -1 raises them
    // as much, and the outer ends stay still.
    const double tilt = 3.5 * brows;
    kit::Capsule(cr, nearEye + Point{-5, -9.5}, nearEye + Point{4.5, -9.5 + tilt}, 1.4);
    kit::Capsule(cr, farEye + Point{-4, -9 + tilt}, farEye + Point{4, -9}, 1.3);
    kit::PaintFlat(cr, kit::kOutline, 0);
}

void Tear(cairo_t* cr, Point eye, double run, double outline) {
    // The drop slides from 9 to 19 pixels below the eye's centre as run goes from 0 to 1.
    const Point drop = eye + Point{3, 9 + 10 * run};
    kit::Teardrop(cr, drop, 3, drop + Point{0, -7});
    kit::PaintShape(cr, tones::kWater, outline * 0.6);
}

void Face(cairo_t* cr, const KobiPose& pose, double outline) {
    kit::Ellipse(cr, {-5, -33}, 4.5, 2.8);
    kit::PaintFlat(cr, tones::kBlush.base, 0, 0.7);

    const kit::EyeStyle nearEye{6, 8};
    const kit::EyeStyle farEye{5, 7.5};
    if (pose.eyes == kit::EyeLook::Open) {
        kit::Eye(cr, {1.5, -43}, nearEye, pose.eyeOpen, pose.look, outline * 0.7);
        kit::Eye(cr, {14, -44}, farEye, pose.eyeOpen, pose.look, outline * 0.7);
    } else {
        kit::MarkedEye(cr, {1.5, -43}, 4, pose.eyes, true, outline);
        kit::MarkedEye(cr, {14, -44}, 3.5, pose.eyes, false, outline);
    }

    if (pose.brows != 0)
        Brows(cr, {1.5, -43}, {14, -44}, pose.brows);
    if (pose.tear > 0)
        Tear(cr, {1.5, -43}, pose.tear, outline);

    kit::Ellipse(cr, {19.5, -35}, 3.3, 2.6);
    kit::PaintShape(cr, tones::kNose, outline * 0.6);
    kit::Mouth(cr, {11, -30}, {19, -31}, 3 * pose.smile, pose.mouthOpen, outline * 0.7);
}

void Body(cairo_t* cr, const KobiPose& pose, double outline) {
    Tail(cr, pose.tail, outline);
    Ear(cr, {-9, -53}, -0.4 - pose.ears, outline);
    // This ear swings at 0.8 of the other's rate, so the two don't move as one stiff piece.
    Ear(cr, {9, -55}, 0.3 - pose.ears * 0.8, outline);
    Foot(cr, kBackFootRest + pose.backFoot, pose.tuck, outline);

    BodyPath(cr);
    // The copy lets one outline serve as both clip and final stroke. It is in user coordinates, so
    // append it under the same transform, and it must be destroyed here.
    cairo_path_t* body = cairo_copy_path(cr);
    kit::PaintShape(cr, tones::kFur, outline);
    cairo_save(cr);
    cairo_append_path(cr, body);
    cairo_clip(cr);
    kit::Ellipse(cr, {6, -17}, 13, 14);
    kit::PaintShape(cr, tones::kBelly, 0, kit::Shading{0.1, 0.08});
    // This patch reaches x 24, past the body's radius of 22.5, so the clip has to trim it.
    kit::Ellipse(cr, {15, -33}, 9, 6.5);
    kit::PaintShape(cr, tones::kBelly, 0, kit::Shading{0.1, 0.08});
    cairo_restore(cr);
    // Stroked again because the patches can cover the inner half of the first outline; it must
    // follow the restore, or the clip would cut off the outer half.
    cairo_append_path(cr, body);
    kit::StrokePath(cr, kit::kOutline, outline);
    cairo_path_destroy(body);

    Face(cr, pose, outline);
    Foot(cr, kFrontFootRest + pose.frontFoot, pose.tuck, outline);
    if (!pose.holdsGun)
        Arm(cr, pose.arm, pose.armReach, outline);
}

}  // namespace

void DrawKobi(cairo_t* cr, Point ground, const KobiPose& pose, double outline) {
    kit::Composite(cr, pose.opacity, pose.flash, [&] {
        cairo_save(cr);
        // Cairo applies these to the drawing in reverse: spin, squash, lean, then the move to the
        // ground. So the squash follows his own upright axis, and lift goes straight up however
        // far he leans.
        cairo_translate(cr, ground.x, ground.y - pose.lift);
        cairo_rotate(cr, pose.lean);
        kit::SquashAbout(cr, {0, 0}, pose.squash);
        kit::RotateAbout(cr, kBodyCentre, pose.spin);
        Body(cr, pose, outline);
        cairo_restore(cr);
    });
}

}  // namespace hero
