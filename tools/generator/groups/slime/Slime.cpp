/*
 * Draws a slime as one smooth dome whose size, bend and face all follow from a SlimePose.
 * DrawSlime works out the body's height and half width, moves the origin to the ground beneath it
 * and hands those measures to the helpers, which place their marks as shares of them, with up as
 * negative y. The painting order matters: bubbles go over the body, and the face over both.
 */
#include "tools/generator/groups/slime/Slime.h"

#include <cmath>
#include <vector>

#include "tools/generator/kit/Motion.h"
#include "tools/generator/kit/Paint.h"
#include "tools/generator/kit/Shapes.h"

namespace slime {

using kit::Point;

namespace {

// The dome's outline about its base centre (0, 0), y up negative.
std::vector<Point> DomePoints(double halfWidth, double height, double lean) {
    // The base points ignore s, the sides take 0.3 of it, the shoulders 0.8 and the crown all, so
    // the foot stays planted while the body bends: height 40 and lean 0.25 shift the crown by 10.
    const double w = halfWidth, h = height, s = lean * height;
    return {{-w, -1},
            {-w * 0.92 + s * 0.3, -h * 0.45},
            {-w * 0.6 + s * 0.8, -h * 0.9},
            {w * 0.05 + s, -h},
            {w * 0.62 + s * 0.8, -h * 0.86},
            {w * 0.95 + s * 0.3, -h * 0.4},
            {w, -1},
            {w * 0.5, 0.5},
            {-w * 0.5, 0.5}};
}

void Bubbles(cairo_t* cr, double w, double h, double phase, const kit::Tone& tone) {
    static constexpr double kAcross[] = {-0.55, 0.1, 0.5, -0.2};
    static constexpr double kOffset[] = {0, 0.35, 0.6, 0.8};
    for (int i = 0; i < 4; ++i) {
        // Wrapping lets a loop close whenever the phase grows by a whole number. Phase 0.5 with
        // offset 0.8 wraps to 0.3, which puts that bubble at 0.15 + 0.18 = 0.33 of the height.
        const double rise = std::fmod(phase + kOffset[i], 1.0);
        const double r = std::max(1.0, h * 0.09) * (0.7 + 0.5 * rise);
        kit::Circle(cr, {kAcross[i] * w, -h * (0.15 + 0.6 * rise)}, r);
        kit::PaintFlat(cr, tone.highlight, 0, 0.8 * kit::Bump(rise * 1.1));
    }
}

void Sparkles(cairo_t* cr, double w, double h, double amount, double phase) {
    for (int i = 0; i < 5; ++i) {
        const double a = kit::kTau * (i / 5.0 + phase);
        const Point at{std::cos(a) * w * 1.15, -h * 0.5 + std::sin(a) * h * 0.8};
        kit::Star(cr, at, 4, 4.5 * amount, 1.4 * amount, a);
        kit::PaintGlowing(cr, kit::tones::kSpark, 1, amount);
    }
}

void Face(cairo_t* cr, double w, double h, const SlimePose& pose, double outline) {
    const double size = std::clamp(h * 0.24, 3.0, 6.0);
    const kit::EyeStyle eye{size * 0.85, size};
    const double eyeY = -h * 0.58;
    const Point nearEye{w * 0.12 + pose.lean * h * 0.7, eyeY};
    const Point farEye{w * 0.55 + pose.lean * h * 0.7, eyeY - 0.5};
    if (pose.eyes == kit::EyeLook::Open) {
        kit::Eye(cr, nearEye, eye, pose.eyeOpen, pose.look, outline * 0.75);
        kit::Eye(cr, farEye, eye, pose.eyeOpen, pose.look, outline * 0.75);
    } else {
        kit::MarkedEye(cr, nearEye, size * 0.6, pose.eyes, true, outline);
        kit::MarkedEye(cr, farEye, size * 0.6, pose.eyes, false, outline);
    }
    const Point mouth{w * 0.35 + pose.lean * h * 0.6, -h * 0.3};
    kit::Mouth(cr, mouth - Point{size * 0.7, 0}, mouth + Point{size * 0.7, 0},
               size * 0.4 * pose.smile, pose.mouthOpen, outline * 0.7);
}

}  // namespace

void DrawSlime(cairo_t* cr, kit::Rect box, double flatHeight, const SlimePose& pose,
               double outline) {
    const double restHeight = box.height - 1;
    // With a box 31 high and flatHeight 12, the mix runs from 30 to 10, so flat 0.5 and squash 1.2
    // give 24. Squash must stay above zero, as the width is divided by its root.
    const double height = kit::Mix(restHeight, flatHeight - 2, pose.flat) * pose.squash;
    // Narrowing by the square root keeps a tall stretch from going stick-thin.
    const double halfWidth =
        kit::Mix(box.width / 2, box.width * 0.56, pose.flat) / std::sqrt(pose.squash);
    kit::Composite(cr, pose.opacity, pose.flash, [&] {
        cairo_save(cr);
        cairo_translate(cr, box.CentreX(), box.Bottom() - pose.lift);
        kit::SmoothClosed(cr, DomePoints(halfWidth, height, pose.lean));
        // The outline is kept for reuse as the bubbles' clip; the copy belongs to this function,
        // which must destroy it.
        cairo_path_t* body = cairo_copy_path(cr);
        kit::PaintShape(cr, pose.tone, outline, kit::Shading{0.22, 0.1});
        cairo_save(cr);
        cairo_append_path(cr, body);
        cairo_clip(cr);
        Bubbles(cr, halfWidth, height, pose.bubbles, pose.tone);
        cairo_restore(cr);
        cairo_path_destroy(body);
        // The floor keeps the features from collapsing with a flattened body; they may rise above
        // it, since the clip has ended.
        Face(cr, halfWidth, std::max(height, restHeight * 0.55), pose, outline);
        if (pose.sparkle > 0)
            Sparkles(cr, halfWidth, height, pose.sparkle, pose.bubbles);
        cairo_restore(cr);
    });
}

}  // namespace slime
