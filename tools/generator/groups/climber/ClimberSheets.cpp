// The climbing animal: a gecko-like climber gripping a wall at the right edge
// of its frame. It faces down, the way it climbs when the sheet is shown
// unmirrored; the game mirrors it vertically while it climbs up, so it always
// climbs head first.
#include <cmath>
#include <vector>

#include "tools/generator/kit/Face.h"
#include "tools/generator/kit/Motion.h"
#include "tools/generator/kit/Paint.h"
#include "tools/generator/kit/Placement.h"
#include "tools/generator/kit/Shapes.h"
#include "tools/generator/kit/Sheet.h"

namespace {

using kit::Cell;
using kit::Point;
namespace tones = kit::tones;

constexpr kit::Rect kBox = kit::placement::kClimber.FrameBox();
constexpr double kWall = 127;  // the frame's right edge: the wall it grips

struct ClimberPose {
    double wiggle = 0;  // pixels the spine curves sideways
    double wigglePhase = 0;
    double step = 0;    // climbing phase, loops at 1
    double stride = 0;  // how far the feet move along the wall, pixels
    double shrink = 0;  // 0..1 pulled together, flinching
    double tail = 0;    // radians
    double eyeOpen = 1;
    kit::EyeLook eyes = kit::EyeLook::Open;
    double tongue = 0;  // 0..1
    double flash = 0;
};

// The spine from the tail's root (top) to the neck (bottom).
std::vector<Point> Spine(const ClimberPose& pose) {
    std::vector<Point> spine;
    const double top = kBox.y + 8 + 6 * pose.shrink, bottom = kBox.Bottom() - 16 - 3 * pose.shrink;
    for (int i = 0; i < 5; ++i) {
        const double s = i / 4.0;
        spine.push_back({kBox.x + 12 + pose.wiggle * kit::Wave(pose.wigglePhase, s * 0.5),
                         kit::Mix(top, bottom, s)});
    }
    return spine;
}

void BodyPath(cairo_t* cr, const std::vector<Point>& spine) {
    static constexpr double kHalfWidth[] = {5, 8.5, 9.5, 8.5, 6};
    std::vector<Point> outline;
    for (size_t i = 0; i < spine.size(); ++i)
        outline.push_back(spine[i] + Point{-kHalfWidth[i], 0});
    for (size_t i = spine.size(); i-- > 0;)
        outline.push_back(spine[i] + Point{kHalfWidth[i], 0});
    kit::SmoothClosed(cr, outline);
}

void Leg(cairo_t* cr, Point shoulder, double footY, double outline) {
    const Point foot{kWall - 3, footY};
    const Point knee{(shoulder.x + foot.x) / 2 + 1, std::min(shoulder.y, footY) - 5};
    cairo_move_to(cr, shoulder.x, shoulder.y);
    cairo_line_to(cr, knee.x, knee.y);
    cairo_line_to(cr, foot.x, foot.y);
    kit::StrokePath(cr, kit::kOutline, 7.5);
    cairo_move_to(cr, shoulder.x, shoulder.y);
    cairo_line_to(cr, knee.x, knee.y);
    cairo_line_to(cr, foot.x, foot.y);
    kit::StrokePath(cr, tones::kGecko.base, 4);
    for (int toe = -1; toe <= 1; ++toe) {
        kit::Circle(cr, {kWall - 1.5, footY + toe * 3.5}, 2);
        kit::PaintShape(cr, tones::kGecko, outline * 0.6);
    }
}

void Tail(cairo_t* cr, Point root, double swing) {
    cairo_save(cr);
    kit::RotateAbout(cr, root, swing);
    const std::vector<Point> curl{root, root + Point{-4, -12}, root + Point{-2, -24},
                                  root + Point{5, -30}};
    kit::SmoothOpen(cr, curl);
    kit::StrokePath(cr, kit::kOutline, 9);
    kit::SmoothOpen(cr, curl);
    kit::StrokePath(cr, tones::kGecko.base, 5);
    cairo_restore(cr);
}

void Head(cairo_t* cr, Point neck, const ClimberPose& pose, double outline) {
    const Point head = neck + Point{1, 9};
    if (pose.tongue > 0) {
        cairo_move_to(cr, head.x + 2, head.y + 8);
        cairo_line_to(cr, head.x + 2, head.y + 8 + 9 * pose.tongue);
        kit::StrokePath(cr, tones::kBlush.shadow, 2);
    }
    kit::Ellipse(cr, head, 8.5, 10);
    kit::PaintShape(cr, tones::kGecko, outline);
    const Point eye = head + Point{-3, -1};
    if (pose.eyes == kit::EyeLook::Open)
        kit::Eye(cr, eye, {4.5, 5}, pose.eyeOpen, {-0.4, 0.5}, outline * 0.75);
    else
        kit::MarkedEye(cr, eye, 3, pose.eyes, false, outline);
    kit::Mouth(cr, head + Point{3, 3}, head + Point{5, 8}, 1, 0, outline * 0.6);
}

void DrawClimber(const Cell& cell, const ClimberPose& pose) {
    cairo_t* cr = cell.cr;
    const std::vector<Point> spine = Spine(pose);
    kit::Composite(cr, 1, pose.flash, [&] {
        Tail(cr, spine.front(), pose.tail);
        // Legs in diagonal pairs: one pair reaches while the other pulls.
        const double reach = pose.stride * std::sin(kit::kTau * pose.step);
        Leg(cr, spine[1] + Point{4, 0}, spine[1].y - 4 + reach, cell.outline);
        Leg(cr, spine[3] + Point{4, 0}, spine[3].y + 4 - reach, cell.outline);
        BodyPath(cr, spine);
        cairo_path_t* body = cairo_copy_path(cr);
        kit::PaintShape(cr, tones::kGecko, cell.outline);
        cairo_save(cr);
        cairo_append_path(cr, body);
        cairo_clip(cr);
        for (const Point& p : spine) {
            kit::Ellipse(cr, p + Point{6, 0}, 4, 7);
            kit::PaintFlat(cr, tones::kGeckoBelly.base, 0);
        }
        for (size_t i = 1; i + 1 < spine.size(); ++i) {
            kit::Circle(cr, spine[i] + Point{-3, 2}, 2);
            kit::PaintFlat(cr, tones::kGecko.shadow, 0);
        }
        cairo_restore(cr);
        cairo_append_path(cr, body);
        kit::StrokePath(cr, kit::kOutline, cell.outline);
        cairo_path_destroy(body);
        Leg(cr, spine[1] + Point{6, 3}, spine[1].y + 6 - reach, cell.outline);
        Leg(cr, spine[3] + Point{6, 3}, spine[3].y + 12 + reach, cell.outline);
        Head(cr, spine.back(), pose, cell.outline);
    });
}

// Clings and breathes, tail swaying; blinks and flicks its tongue.
void Waiting(const Cell& cell) {
    const double t = cell.Loop();
    ClimberPose pose;
    pose.wiggle = 1;
    pose.wigglePhase = t;
    pose.tail = 0.15 * kit::Wave(t);
    pose.eyeOpen = kit::BlinkOpenness(t, 0.3, 0.12);
    pose.tongue = kit::Bump(kit::Segment(t, 0.65, 0.85));
    DrawClimber(cell, pose);
}

// One climbing stride per loop: the spine curves and the feet take turns.
void Climbing(const Cell& cell) {
    const double t = cell.Loop();
    ClimberPose pose;
    pose.step = t;
    pose.stride = 6;
    pose.wiggle = 3;
    pose.wigglePhase = t;
    pose.tail = 0.3 * kit::Wave(t, 0.25);
    DrawClimber(cell, pose);
}

// A shot bounces off: it flinches together, eyes squeezed, and shudders back.
// The game starts this at frame 1; frame 0 is the climber at rest.
void Flinching(const Cell& cell) {
    const double p = cell.Progress();
    ClimberPose pose;
    pose.shrink = kit::Bump(kit::Segment(p, 0.02, 0.7));
    pose.wiggle = 2.5 * kit::DampedRing(kit::Segment(p, 0.05, 1), 3);
    pose.wigglePhase = 0.25;
    pose.eyes = pose.shrink > 0.2 ? kit::EyeLook::Squeezed : kit::EyeLook::Open;
    pose.flash = cell.index == 1 || cell.index == 3 ? 0.6 : 0;
    pose.tail = 0.4 * pose.shrink;
    DrawClimber(cell, pose);
}

}  // namespace

int main(int argc, char** argv) {
    return kit::RunGroup(argc, argv, {{45, Flinching}, {46, Waiting}, {47, Climbing}});
}
