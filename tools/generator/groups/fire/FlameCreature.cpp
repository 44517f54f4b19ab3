/*
 * Draws a flame as a smooth closed outline through ten points, and builds from it a creature with
 * coal feet, coal eyes and a mouth. DrawFlameCreature scales the whole figure about the bottom
 * centre of kBody and paints from back to front, so the flame overlaps the feet and the face lies
 * on the flame.
 */
#include "tools/generator/groups/fire/FlameCreature.h"

#include <vector>

#include "tools/generator/kit/Motion.h"
#include "tools/generator/kit/Paint.h"
#include "tools/generator/kit/Placement.h"
#include "tools/generator/kit/Shapes.h"

namespace fire {

using kit::Point;
namespace tones = kit::tones;

namespace {

constexpr kit::Rect kBody = kit::placement::kFire.FrameBox();

// The points run from the bottom centre up the left side, over three tips and down the right. The
// four side points and the bottom one ignore lean, so the flame bends while its foot stays put.
// The offsets 0.1, 0.4 and 0.7 keep the tips out of step.
std::vector<Point> FlamePoints(const kit::Rect& rect, double flicker, double lean) {
    const double l = rect.x, r = rect.Right(), b = rect.Bottom(), t = rect.y;
    const double h = rect.height;
    const auto tip = [&](double offset) { return 4 * kit::Wave(flicker, offset); };
    return {{rect.CentreX(), b},
            {l + 1, b - h * 0.12},
            {l - 1, b - h * 0.45},
            {l + 3 + lean * 0.4, t + h * 0.2 + tip(0.1)},
            {l + 6 + lean * 0.6, t + h * 0.28},
            {rect.CentreX() - 3 + lean + tip(0.4), t - 6},
            {rect.CentreX() + 3 + lean * 0.8, t + h * 0.18},
            {r - 3 + lean * 0.6 + tip(0.7), t + h * 0.05},
            {r + 1, b - h * 0.45},
            {r - 1, b - h * 0.12}};
}

}  // namespace

void Flame(cairo_t* cr, const kit::Rect& rect, double flicker, double lean, double outline) {
    const Point base = rect.BottomCentre();
    kit::Glow(cr, {base.x, base.y - rect.height * 0.45}, rect.height * 0.75, tones::kFlame.base,
              0.45);
    kit::SmoothClosed(cr, FlamePoints(rect, flicker, lean));
    kit::PaintShape(cr, tones::kFlame, outline, kit::Shading{0.2, 0.08});
    // The core is centred, as 0.22 + 0.56 + 0.22 makes the full width, and ends 4% of the height
    // above the flame's bottom.
    const kit::Rect core{rect.x + rect.width * 0.22, rect.y + rect.height * 0.38, rect.width * 0.56,
                         rect.height * 0.58};
    kit::SmoothClosed(cr, FlamePoints(core, flicker + 0.3, lean * 0.5));
    kit::PaintGlowing(cr, tones::kFlameCore, 0);
}

void CoalEye(cairo_t* cr, Point at, double look, kit::EyeLook eyes, double outline) {
    if (eyes != kit::EyeLook::Open) {
        kit::MarkedEye(cr, at, 3, eyes, look >= 0, outline);
        return;
    }
    kit::Ellipse(cr, at, 3.2, 4.2);
    kit::PaintShape(cr, tones::kCoal, 0);
    // The glint rests 0.6 left of centre: look 1 puts it at +0.6, look -1 at -1.8.
    kit::Circle(cr, at + Point{look * 1.2 - 0.6, -1.5}, 1.3);
    kit::PaintFlat(cr, tones::kFlameCore.base, 0);
}

void DrawFlameCreature(cairo_t* cr, const FlamePose& pose, double outline) {
    kit::Composite(cr, 1, pose.flash, [&] {
        cairo_save(cr);
        kit::ScaleAbout(cr, kBody.BottomCentre(), pose.swell, pose.swell);
        for (const double x : {kBody.x + 5, kBody.Right() - 5}) {
            kit::Ellipse(cr, {x, kBody.Bottom() - 2}, 5, 3.5);
            kit::PaintShape(cr, tones::kCoal, outline);
        }
        // The middle tip's point lies 6 above this rect, which is exactly kBody.y; the bottom is
        // level with the feet's centres.
        Flame(cr, {kBody.x, kBody.y + 6, kBody.width, kBody.height - 8}, pose.flicker, pose.lean,
              outline);
        const Point face{kBody.CentreX() + 3 * pose.look + pose.lean * 0.4, kBody.y + 19};
        CoalEye(cr, face + Point{-5, 0}, pose.look, pose.eyes, outline);
        CoalEye(cr, face + Point{5, -0.5}, pose.look, pose.eyes, outline);
        kit::Mouth(cr, face + Point{-3 + pose.look * 2, 8}, face + Point{4 + pose.look * 2, 8}, 1.5,
                   pose.mouthOpen, outline * 0.7);
        cairo_restore(cr);
    });
}

}  // namespace fire
