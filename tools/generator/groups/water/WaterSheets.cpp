// The water monster: a blob of water clinging under the ceiling, its top edge
// on the frame's top, that drops onto the hero and splashes on the floor.
#include <cmath>
#include <vector>

#include "tools/generator/kit/Face.h"
#include "tools/generator/kit/Motion.h"
#include "tools/generator/kit/Paint.h"
#include "tools/generator/kit/Shapes.h"
#include "tools/generator/kit/Sheet.h"

namespace {

using kit::Cell;
using kit::Point;
namespace tones = kit::tones;

enum class Mood { Calm, Angry, Dead };

struct WaterPose {
    double stretch = 1;  // how far the belly hangs, as a factor
    double sway = 0;     // pixels the belly swings toward larger x
    double drop = 0;     // 0 clinging .. 1 a falling drop
    double fall = 0;     // pixels the drop has fallen below its place in the box
    double eyeOpen = 1;
    Mood mood = Mood::Calm;
    double flash = 0;
    double opacity = 1;
};

// The clinging blob: flat against the ceiling, belly hanging.
std::vector<Point> BlobPoints(const kit::Rect& box, const WaterPose& pose) {
    const double l = box.x - 1, r = box.Right() + 1, cx = box.CentreX() + pose.sway * 0.5;
    const double hang = box.height * pose.stretch;
    const double taper = 6 + 8 * std::max(0.0, pose.stretch - 1);  // a long belly narrows
    return {{l + 3, 0},
            {cx, 0},
            {r - 3, 0},
            {r + 0.5, hang * 0.4},
            {r - taper + pose.sway, hang * 0.92},
            {cx + pose.sway, hang + 2},
            {l + taper + pose.sway, hang * 0.92},
            {l - 0.5, hang * 0.4}};
}

void Eyes(const Cell& cell, Point centre, const WaterPose& pose) {
    cairo_t* cr = cell.cr;
    const kit::EyeStyle eye{4.2, 5};
    const Point nearEye = centre + Point{-2, 0}, farEye = centre + Point{8, -0.5};
    if (pose.mood == Mood::Dead) {
        kit::MarkedEye(cr, nearEye, 3, kit::EyeLook::Dazed, true, cell.outline);
        kit::MarkedEye(cr, farEye, 3, kit::EyeLook::Dazed, false, cell.outline);
        return;
    }
    kit::Eye(cr, nearEye, eye, pose.eyeOpen, {0.4, 0.5}, cell.outline * 0.75);
    kit::Eye(cr, farEye, eye, pose.eyeOpen, {0.4, 0.5}, cell.outline * 0.75);
    if (pose.mood == Mood::Angry) {
        for (const Point& e : {nearEye, farEye}) {
            cairo_move_to(cr, e.x - 4.5, e.y - 7.5);
            cairo_line_to(cr, e.x + 4, e.y - 4.5);
        }
        kit::StrokePath(cr, kit::kOutline, cell.outline);
    }
}

void Glint(cairo_t* cr, Point at, double size) {
    kit::Ellipse(cr, at, size * 0.5, size);
    kit::PaintFlat(cr, kit::kWhite, 0, 0.85);
}

void DrawWater(const Cell& cell, const WaterPose& pose) {
    cairo_t* cr = cell.cr;
    const kit::Rect& box = cell.box;
    const Point dropCentre{box.CentreX(), box.y + 15 + pose.fall};
    // It stretches down as it lets go, and is a drop from halfway on.
    kit::Composite(cr, pose.opacity, pose.flash, [&] {
        if (pose.drop < 0.5) {
            WaterPose hanging = pose;
            hanging.stretch *= 1 + pose.drop;
            kit::SmoothClosed(cr, BlobPoints(box, hanging));
            kit::PaintShape(cr, tones::kWater, cell.outline, kit::Shading{0.22, 0.1});
            Glint(cr, {box.x + 6, 6}, 3);
        } else {
            kit::Teardrop(cr, dropCentre, 12, dropCentre + Point{0, -16 - pose.stretch * 4});
            kit::PaintShape(cr, tones::kWater, cell.outline, kit::Shading{0.22, 0.1});
            Glint(cr, dropCentre + Point{-6, -4}, 2.5);
        }
        const Point eyes = pose.drop < 0.5 ? Point{box.CentreX() + 2 + pose.sway * 0.6,
                                                   box.y + 11 * pose.stretch * (1 + pose.drop)}
                                           : dropCentre + Point{1, -1};
        Eyes(cell, eyes, pose);
    });
}

// Hangs and breathes, a drip gathering and blinking.
void Waiting(const Cell& cell) {
    const double t = cell.Loop();
    WaterPose pose;
    pose.stretch = 1 + 0.05 * kit::Wave(t);
    pose.sway = 1.5 * kit::Wave(t, 0.25);
    pose.eyeOpen = kit::BlinkOpenness(t, 0.4, 0.14);
    DrawWater(cell, pose);
}

// Wobbles along the ceiling, its belly swinging behind and ahead.
void Moving(const Cell& cell) {
    const double t = cell.Loop();
    WaterPose pose;
    pose.sway = 4 * kit::Wave(2 * t);
    pose.stretch = 1 + 0.08 * kit::Wave(2 * t, 0.25);
    DrawWater(cell, pose);
}

// Shot: flinches, sags and lets go, ending as the falling drop.
void Dying(const Cell& cell) {
    const double p = cell.Progress();
    WaterPose pose;
    pose.mood = p < 0.1 ? Mood::Calm : Mood::Dead;
    pose.flash = cell.index % 2 == 0 && p < 0.3 ? 0.6 : 0;
    pose.stretch =
        1 + 0.2 * kit::DampedRing(kit::Segment(p, 0, 0.6), 2) + 0.2 * kit::Segment(p, 0.6, 0.85);
    pose.drop = kit::EaseInOut(kit::Segment(p, 0.7, 1));
    DrawWater(cell, pose);
}

// A falling drop, wobbling as it goes, with streaks above it.
void Falling(const Cell& cell, Mood mood) {
    const double t = cell.Loop();
    WaterPose pose;
    pose.mood = mood;
    pose.drop = 1;
    pose.stretch = 1 + 0.3 * kit::Wave(t);
    DrawWater(cell, pose);
    for (int i = 0; i < 3; ++i) {
        const double x = cell.box.CentreX() - 8 + i * 8;
        const double top = 1 + 3 * std::fmod(t + i * 0.3, 1.0);
        cairo_move_to(cell.cr, x, top);
        cairo_line_to(cell.cr, x, top + 5);
    }
    kit::StrokePath(cell.cr, tones::kWater.highlight, 1.5, 0.8);
}

void FallingDead(const Cell& cell) {
    Falling(cell, Mood::Dead);
}
void Dropping(const Cell& cell) {
    Falling(cell, Mood::Angry);
}

// Tenses up against the ceiling, glaring, then stretches down and lets go.
void Attacking(const Cell& cell) {
    const double p = cell.Progress();
    WaterPose pose;
    pose.mood = Mood::Angry;
    const double tense = kit::Bump(kit::Segment(p, 0, 0.6));
    pose.stretch = 1 - 0.25 * tense + 0.3 * kit::EaseIn(kit::Segment(p, 0.6, 0.9));
    pose.sway = 1.2 * std::sin(p * 40) * tense;
    pose.drop = kit::Segment(p, 0.8, 1);
    DrawWater(cell, pose);
}

// Falls the rest of the way to the floor at the frame's bottom, bursts into a
// crown of droplets and spreads into a puddle that drains away.
void Splash(const Cell& cell) {
    cairo_t* cr = cell.cr;
    const double floor = cell.height - 1;
    const double p = cell.Progress();
    if (cell.index < 3) {
        WaterPose pose;
        pose.drop = 1;
        pose.stretch = 1.3;
        pose.fall = kit::EaseIn(cell.index / 3.0) * (floor - 28 - cell.box.y);
        DrawWater(cell, pose);
        return;
    }
    const double spread = kit::EaseOut(kit::Segment(p, 0.1, 0.55));
    const double fade = 1 - kit::EaseIn(kit::Segment(p, 0.55, 1));
    const double cx = cell.box.CentreX();
    kit::Composite(cr, fade, 0, [&] {
        const double height = kit::Mix(14, 4, spread);
        kit::Ellipse(cr, {cx, floor - height / 2}, kit::Mix(12, 28, spread), height / 2);
        kit::PaintShape(cr, tones::kWater, cell.outline, kit::Shading{0.25, 0.12});
        const double flight = kit::Segment(p, 0.12, 0.7);
        for (int i = 0; i < 6; ++i) {
            const double side = i < 3 ? -1 : 1;
            const double speed = 0.6 + 0.25 * (i % 3);
            const double x = cx + side * (6 + 30 * speed * flight);
            const double y = floor - 6 - 120 * speed * flight * (1 - flight);
            kit::Circle(cr, {x, y}, 3.2 - 0.6 * (i % 3));
            kit::PaintShape(cr, tones::kWater, cell.outline * 0.7);
        }
    });
}

}  // namespace

int main(int argc, char** argv) {
    return kit::RunGroup(argc, argv,
                         {{21, Waiting},
                          {22, Moving},
                          {23, Dying},
                          {24, FallingDead},
                          {25, Attacking},
                          {26, Dropping},
                          {27, Splash}});
}
