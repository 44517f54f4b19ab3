/*
 * Draws a toy pistol at fixed coordinates with its muzzle toward larger x, so placing or resizing
 * it is up to the caller's transform. The grip, trigger guard and barrel are painted first and
 * reach under the body, which goes last and hides their joints.
 */
#include "tools/generator/groups/story/ToyPistol.h"

#include "tools/generator/kit/Paint.h"
#include "tools/generator/kit/Palette.h"
#include "tools/generator/kit/Shapes.h"

namespace story {

using kit::Point;
namespace tones = kit::tones;

namespace {

// The grip leans back from its top, below the bolt.
constexpr double kGripRake = 0.18;
constexpr Point kGripTop{20, 38};

void Grip(cairo_t* cr, double outline) {
    cairo_save(cr);
    // The turn swings the grip's lower end away from the muzzle, by about 7 at its foot. The
    // restore keeps it from tilting the other parts.
    kit::RotateAbout(cr, kGripTop, kGripRake);
    kit::RoundedRect(cr, {8, 30, 26, 46}, 9);
    kit::PaintShape(cr, tones::kGunBody, outline);
    cairo_restore(cr);
}

void TriggerGuard(cairo_t* cr, double outline) {
    const auto guard = [&] { kit::Ellipse(cr, {50, 49}, 12, 10); };
    // The guard is a ring made of two strokes: with outline 3, a dark one of 8 under a metal one
    // of 4 leaves a 2 wide edge on both sides.
    kit::StrokeLayers(cr, guard,
                      {{kit::kOutline, outline + 5}, {tones::kGunMetal.base, outline * 4 / 3}});
    kit::Capsule(cr, {48, 42}, {46, 52}, 2.5);
    kit::PaintShape(cr, tones::kGunMetal, outline * 2 / 3);
}

void Barrel(cairo_t* cr, double outline) {
    // The small block on top comes first so that the barrel covers its foot, and the muzzle ring
    // last, over the barrel's end.
    kit::RoundedRect(cr, {90, 7, 9, 8}, 2);
    kit::PaintShape(cr, tones::kGunMetal, outline * 5 / 6);
    kit::RoundedRect(cr, {78, 13, 31, 22}, 4);
    kit::PaintShape(cr, tones::kGunMetal, outline);
    kit::RoundedRect(cr, {104, 9, 13, 30}, 4);
    kit::PaintShape(cr, tones::kGunMetal, outline);
}

void Body(cairo_t* cr, double outline) {
    kit::RoundedRect(cr, {2, 6, 82, 36}, 11);
    kit::PaintShape(cr, tones::kGunBody, outline);
    kit::RoundedRect(cr, {40, 14, 34, 6}, 3);
    kit::PaintFlat(cr, tones::kGunBody.highlight, 0);
    kit::Circle(cr, {30, 18}, 4.5);
    kit::PaintGlowing(cr, tones::kShot, outline / 2);
    kit::Circle(cr, kPistolBolt, 5);
    kit::PaintShape(cr, tones::kGunMetal, outline * 5 / 6);
}

}  // namespace

void ToyPistol(cairo_t* cr, double outline) {
    Grip(cr, outline);
    TriggerGuard(cr, outline);
    Barrel(cr, outline);
    Body(cr, outline);
}

}  // namespace story
