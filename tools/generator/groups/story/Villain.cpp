/*
 * Draws the villain from a handful of pose numbers, whole or as a head, a paw or an arm alone.
 * Each drawing entry point saves the cairo state, moves into rig units through EnterRig, calls the
 * shared part painters and restores the state. Parts are painted back to front, so the order of
 * calls decides what covers what. The head's parts are measured from the face's centre, the body's
 * from the point between the feet. VillainHandAt repeats EnterRig's transform as plain arithmetic,
 * so the two have to change together.
 */
#include "tools/generator/groups/story/Villain.h"

#include <cmath>

#include "tools/generator/groups/story/StoryTones.h"
#include "tools/generator/kit/Face.h"
#include "tools/generator/kit/Paint.h"
#include "tools/generator/kit/Shapes.h"

namespace story {

using kit::Point;

namespace {

constexpr Point kFace{0, -80};
constexpr Point kLeftShoulder{-19, -64};
constexpr Point kRightShoulder{19, -64};

// The hood round the head, about the face's centre; its tip flops back.
void Hood(cairo_t* cr, double outline) {
    kit::SmoothClosed(cr, {{-21, 20},
                           {-25, -4},
                           {-18, -24},
                           {-4, -36},
                           {14, -42},
                           {24, -38},
                           {16, -30},
                           {23, -10},
                           {21, 20}});
    kit::PaintShape(cr, tones::kCloak, outline);
    // The dark opening is larger than the 13.5 by 15 face painted over it, which leaves a shadowed
    // ring about 3.5 units wide beside the cheeks.
    kit::Ellipse(cr, {0, 0}, 17, 19);
    kit::PaintFlat(cr, kit::kOutline, 0, 0.85);
}

// side is -1 or 1 and sends the outer end away from the nose. A slant of 1 puts the outer end 6
// units above inner.y and the inner end 2 below it, a drop of 8.
void Brow(cairo_t* cr, Point inner, double side, double slant, double outline) {
    cairo_move_to(cr, inner.x + side * 10, inner.y - 3 - 3 * slant);
    cairo_line_to(cr, inner.x, inner.y + 2 * slant);
    kit::StrokePath(cr, kit::kOutline, outline * 1.6);
}

void Face(cairo_t* cr, const VillainPose& pose, double outline) {
    kit::Ellipse(cr, {0, 1}, 13.5, 15);
    kit::PaintShape(cr, tones::kVillainSkin, outline);
    const kit::EyeStyle eye{5, 5.5, 0.42, tones::kVillainEye, kit::tones::kPupil};
    for (const double side : {-1.0, 1.0}) {
        kit::Eye(cr, {side * 6, -3}, eye, pose.eyeOpen, pose.look, outline * 0.8);
        Brow(cr, {side * 2.5, -9}, side, pose.brows, outline);
    }
    // The tooth shares this value to follow the lip: at a full grin its tip moves from 11 down to
    // 12.4.
    const double grin = 3.5 * pose.grin;
    kit::Mouth(cr, {-8, 8}, {8, 7}, grin, 0, outline * 0.9);
    // One tooth peeking out of the grin.
    kit::Polygon(cr, {{2, 8.6 + grin * 0.4}, {5, 8.3 + grin * 0.35}, {3.6, 11 + grin * 0.4}});
    kit::PaintFlat(cr, kit::kWhite, outline * 0.5);
    // The long nose hangs over the grin.
    kit::Teardrop(cr, {1, -1}, 3.2, {9, 9});
    kit::PaintShape(cr, tones::kVillainSkin, outline);
}

void Head(cairo_t* cr, const VillainPose& pose, double outline) {
    Hood(cr, outline);
    Face(cr, pose, outline);
}

// The claws fan out at -0.9, -0.4 and 0.1 radians from straight up, negative toward smaller x. The
// palm goes on last to cover their roots.
void Paw(cairo_t* cr, Point at, double outline) {
    for (int i = 0; i < 3; ++i) {
        const double a = -0.9 + 0.5 * i;
        kit::Teardrop(cr, at + Point{std::sin(a) * 4, -std::cos(a) * 4}, 1.6,
                      at + Point{std::sin(a) * 8.5, -std::cos(a) * 8.5});
        kit::PaintShape(cr, tones::kVillainSkin, outline * 0.7);
    }
    kit::Circle(cr, at, 5);
    kit::PaintShape(cr, tones::kVillainSkin, outline);
}

void Sleeve(cairo_t* cr, Point shoulder, Point hand, double outline) {
    kit::Taper(cr, shoulder, hand, 7, 5.5);
    kit::PaintShape(cr, tones::kCloak, outline);
}

void Cloak(cairo_t* cr, double outline) {
    kit::SmoothClosed(cr, {{0, -72},
                           {17, -68},
                           {24, -50},
                           {29, -22},
                           {35, -1},
                           {18, 1.5},
                           {0, -1},
                           {-18, 1.5},
                           {-35, -1},
                           {-29, -22},
                           {-24, -50},
                           {-17, -68}});
    kit::PaintShape(cr, tones::kCloak, outline);
    cairo_move_to(cr, 0, -66);
    cairo_curve_to(cr, 1, -44, -1, -22, 0, -2);
    kit::StrokePath(cr, kit::tones::kGold.base, outline * 1.5);
    kit::Circle(cr, {0, -66}, 4);
    kit::PaintShape(cr, kit::tones::kGold, outline);
}

void Body(cairo_t* cr, const VillainPose& pose, double outline) {
    // The shoes come first so that the cloak's hem hides their tops.
    for (const double side : {-1.0, 1.0}) {
        kit::Ellipse(cr, {side * 12, -1}, 9, 4);
        kit::PaintShape(cr, kit::tones::kCoal, outline);
    }
    Cloak(cr, outline);
    cairo_save(cr);
    cairo_translate(cr, kFace.x, kFace.y);
    Head(cr, pose, outline);
    cairo_restore(cr);
    // Both sleeves come before either paw, so a paw held across the other arm stays in front of
    // it.
    Sleeve(cr, kLeftShoulder, pose.leftHand, outline);
    Sleeve(cr, kRightShoulder, pose.rightHand, outline);
    Paw(cr, pose.leftHand, outline);
    Paw(cr, pose.rightHand, outline);
}

// Leaves saving and restoring to the caller. The lean applies to rig points first, then the scale,
// then the shift, so the rig's origin lands on ground whatever the lean.
void EnterRig(cairo_t* cr, Point ground, double scale, double lean) {
    cairo_translate(cr, ground.x, ground.y);
    cairo_scale(cr, scale, scale);
    cairo_rotate(cr, lean);
}

}  // namespace

void DrawVillain(cairo_t* cr, Point ground, double scale, const VillainPose& pose, double outline) {
    cairo_save(cr);
    EnterRig(cr, ground, scale, pose.lean);
    Body(cr, pose, outline);
    cairo_restore(cr);
}

// centre takes the place of the ground point, so the lean turns the head about the face's centre.
// The pose's hands play no part.
void DrawVillainHead(cairo_t* cr, Point centre, double scale, const VillainPose& pose,
                     double outline) {
    cairo_save(cr);
    EnterRig(cr, centre, scale, pose.lean);
    Head(cr, pose, outline);
    cairo_restore(cr);
}

// Lands on the paw already drawn only with the same ground, scale and lean as DrawVillain got; the
// position comes from hand, not from the pose.
void DrawVillainPaw(cairo_t* cr, Point ground, double scale, const VillainPose& pose, Point hand,
                    double outline) {
    cairo_save(cr);
    EnterRig(cr, ground, scale, pose.lean);
    Paw(cr, hand, outline);
    cairo_restore(cr);
}

void DrawVillainArm(cairo_t* cr, Point shoulder, Point hand, double scale, double turn,
                    double outline) {
    cairo_save(cr);
    EnterRig(cr, hand, scale, 0);
    // The hand is the origin here, and the offset is divided by the scale that EnterRig applies:
    // at scale 2, a shoulder 100 pixels away is 50 units away. scale must not be zero.
    Sleeve(cr, (shoulder - hand) * (1 / scale), {0, 0}, outline);
    // Turning after the sleeve is drawn moves the claws alone.
    cairo_rotate(cr, turn);
    Paw(cr, {0, 0}, outline);
    cairo_restore(cr);
}

// With ground (100, 200), scale 2 and no lean, the hand (24, -40) lies at (148, 120).
Point VillainHandAt(Point ground, double scale, const VillainPose& pose, Point hand) {
    const double c = std::cos(pose.lean), s = std::sin(pose.lean);
    return ground + Point{hand.x * c - hand.y * s, hand.x * s + hand.y * c} * scale;
}

}  // namespace story
