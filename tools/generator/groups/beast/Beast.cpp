/*
 * Draws the beast by stacking legs, tail, torso and head under shared transforms, each part taking
 * its angles, sizes and colours from one BeastPose. DrawBeast places the body, then paints back to
 * front: back legs, tail, torso, front legs, head. The tame value runs through nearly all the
 * parts: fur, stripes, spots and horns blend gradually, while the tail tip, fangs and blush switch
 * at 0.5. No state is kept between calls, so a frame depends only on its pose and outline width.
 */
#include "tools/generator/groups/beast/Beast.h"

#include <cmath>

#include "tools/generator/kit/Motion.h"
#include "tools/generator/kit/Paint.h"
#include "tools/generator/kit/Placement.h"
#include "tools/generator/kit/Shapes.h"

namespace beast {

using kit::Point;
namespace tones = kit::tones;

namespace {

constexpr double kGround = kit::placement::kBeastStanding.FrameBox().Bottom();
constexpr Point kTorso{61, 58};
constexpr kit::Tone kCalfFur = kit::MakeTone(0xb4a4f0, 0x8070c8, 0xe0d8ff);
constexpr kit::Tone kCalfSpots = kit::MakeTone(0xfff2d8, 0xe8d0a8, 0xffffff);

kit::Tone Fur(const BeastPose& pose) {
    return kit::MixTone(tones::kVolt, kCalfFur, pose.tame);
}

// An angle of 0 points straight down and a positive one swings the foot towards the head. The hoof
// is painted last so that it covers the end of the leg.
void Leg(cairo_t* cr, Point hip, double angle, double length, const kit::Tone& fur,
         double outline) {
    const Point foot = hip + Point{std::sin(angle), std::cos(angle)} * length;
    kit::Capsule(cr, hip, foot, 5.5);
    kit::PaintShape(cr, fur, outline);
    kit::Ellipse(cr, foot + Point{1, 1}, 6, 3.5);
    kit::PaintShape(cr, tones::kCoal, outline);
}

void Legs(cairo_t* cr, const BeastPose& pose, bool front, double outline) {
    static constexpr double kBackHips[] = {45, 53};
    static constexpr double kFrontHips[] = {69, 77};
    // Lying down folds the legs by shortening them: from 17 pixels standing to 4.25 at lie 1.
    const double length = 17 * (1 - 0.75 * pose.lie);
    const double* hips = front ? kFrontHips : kBackHips;
    for (int i = 0; i < 2; ++i) {
        // A rotary gallop: each leg a little behind the one before it.
        const double phase = pose.stride + (front ? 0.45 : 0) + i * 0.12;
        // With swing 0 the stride has no effect and the legs hang straight. Lying adds up to 1.3
        // radians, which lays them forward.
        const double angle = pose.swing * std::sin(kit::kTau * phase) + 1.3 * pose.lie;
        Leg(cr, {hips[i], 70}, angle, length, Fur(pose), outline);
    }
}

// The tail ends in a lightning bolt, or in a cream tuft on the calf.
void Tail(cairo_t* cr, const BeastPose& pose, double outline) {
    cairo_save(cr);
    kit::RotateAbout(cr, {41, 54}, -pose.tail);
    cairo_move_to(cr, 41, 54);
    cairo_curve_to(cr, 34, 52, 33, 46, 34, 40);
    kit::StrokePath(cr, kit::kOutline, 5.5);
    // The curve is traced again for the narrower fur stroke; 2.5 over 5.5 leaves 1.5 pixels of
    // outline on each side.
    cairo_move_to(cr, 41, 54);
    cairo_curve_to(cr, 34, 52, 33, 46, 34, 40);
    kit::StrokePath(cr, Fur(pose).base, 2.5);
    if (pose.tame < 0.5) {
        kit::Bolt(cr, {32, 33}, {36, 43}, 3.5);
        kit::PaintShape(cr, tones::kLightning, outline * 0.7);
    } else {
        kit::Bumpy(cr, {34, 38}, 4.5, 5, 5, 0.15);
        kit::PaintShape(cr, kCalfSpots, outline * 0.7);
    }
    cairo_restore(cr);
}

void Torso(cairo_t* cr, const BeastPose& pose, double outline) {
    kit::Bumpy(cr, kTorso, 22, 17, 9, 0.05, 0.1);
    // The silhouette is needed three times, for the fill, the clip and the final outline, so it is
    // copied before painting. The copy must be freed at the end.
    cairo_path_t* torso = cairo_copy_path(cr);
    kit::PaintShape(cr, Fur(pose), outline);
    cairo_save(cr);
    cairo_append_path(cr, torso);
    cairo_clip(cr);
    // The calf's spots shrink as the stripes grow through them.
    if (pose.tame > 0) {
        for (const Point spot : {Point{47, 50}, Point{62, 47}, Point{74, 57}, Point{55, 63}})
            kit::Ellipse(cr, spot, 5.5 * pose.tame, 4.5 * pose.tame);
        kit::PaintShape(cr, kCalfSpots, 0, kit::Shading{0.1, 0.08});
    }
    if (pose.tame < 1) {
        // Stripes thin out as the spots grow: at tame 0.5 they get 2 of their full 4, and the
        // spots half their size.
        for (const double x : {48.0, 60.0, 72.0})
            kit::Bolt(cr, {x + 3, 40}, {x - 3, 66}, 4 * (1 - pose.tame));
        kit::PaintShape(cr, tones::kLightning, 0, kit::Shading{0.1, 0.08});
    }
    cairo_restore(cr);
    // The markings have covered the inner half of the outline, so it is stroked again. This has to
    // come after the restore, or the clip would cut off its outer half.
    cairo_append_path(cr, torso);
    kit::StrokePath(cr, kit::kOutline, outline);
    cairo_path_destroy(torso);
}

// Horns shrink to the calf's round nubs.
void Horn(cairo_t* cr, Point base, Point tip, double tame, double outline) {
    // At tame 1 the tip has moved three quarters of the way to the base, so a 13.4-pixel horn
    // becomes about 3.4 long, and its end widens from 1.2 to 3.5.
    kit::Taper(cr, base, kit::Mix(tip, base, 0.75 * tame), 4.5, kit::Mix(1.2, 3.5, tame));
    kit::PaintShape(cr, tones::kHorn, outline * 0.8);
}

void Head(cairo_t* cr, const BeastPose& pose, double outline) {
    cairo_save(cr);
    // Everything up to the restore turns with the head, horns and face included.
    kit::RotateAbout(cr, kHead, pose.headTurn);
    Horn(cr, kHead + Point{-7, -9}, kHead + Point{-13, -21}, pose.tame, outline);
    Horn(cr, kHead + Point{5, -10}, kHead + Point{11, -21}, pose.tame, outline);
    kit::Bumpy(cr, kHead, 14, 13, 8, 0.05);
    kit::PaintShape(cr, Fur(pose), outline);
    // Snout with nostrils and two little fangs.
    kit::Ellipse(cr, kHead + Point{10, 6}, 7.5, 6);
    kit::PaintShape(cr, Fur(pose), outline);
    for (const double dx : {8.0, 13.0}) {
        kit::Circle(cr, kHead + Point{dx, 4.5}, 1.2);
        kit::PaintFlat(cr, kit::kOutline, 0);
    }
    kit::Mouth(cr, kHead + Point{4, 11}, kHead + Point{15, 10}, 1.5, pose.mouthOpen, outline * 0.7);
    if (pose.tame < 0.5) {
        kit::Polygon(cr, {kHead + Point{7, 11}, kHead + Point{9, 11}, kHead + Point{8, 14}});
        kit::PaintFlat(cr, kit::kWhite, 1);
    } else {
        kit::Ellipse(cr, kHead + Point{-3, 6}, 3.5, 2.2);
        kit::PaintFlat(cr, tones::kBlush.base, 0, 0.7);
    }
    // The calf's eye is a little bigger and rounder.
    const Point eye = kHead + Point{2, -3};
    const kit::EyeStyle style{5.5 + pose.tame, 6.5 + pose.tame};
    // eyeOpen and look matter only for the open eye; the marked looks ignore both.
    if (pose.eyes == kit::EyeLook::Open)
        kit::Eye(cr, eye, style, pose.eyeOpen, pose.look, outline * 0.75);
    else
        kit::MarkedEye(cr, eye, 3.5, pose.eyes, true, outline);
    cairo_restore(cr);
}

}  // namespace

void DrawBeast(cairo_t* cr, const BeastPose& pose, double outline) {
    kit::Composite(cr, 1, pose.flash, [&] {
        cairo_save(cr);
        // Lying down lowers the body onto folded legs, head on the ground.
        cairo_translate(cr, 0, 20 * pose.lie - pose.lift);
        // Squashing about the ground line keeps that line in place while the body stretches or
        // flattens above it.
        kit::SquashAbout(cr, {kTorso.x, kGround}, pose.squash);
        kit::RotateAbout(cr, kTorso, pose.pitch);
        Legs(cr, pose, false, outline);
        Tail(cr, pose, outline);
        Torso(cr, pose, outline);
        Legs(cr, pose, true, outline);
        // Moves only the head, as it is drawn last. At lie 1 it sinks 8 pixels on top of the
        // body's 20 and shifts 3 to the left.
        cairo_translate(cr, -3 * pose.lie, 8 * pose.lie);
        Head(cr, pose, outline);
        cairo_restore(cr);
    });
}

}  // namespace beast
