// The galloping beast: a stocky, horned beast in electric blue with yellow
// lightning stripes. It gallops, is knocked down, sleeps, shakes awake and
// gets up again.
#include <cmath>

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

constexpr kit::Rect kStanding = kit::placement::kBeastStanding.FrameBox();
constexpr double kGround = kStanding.Bottom();

struct BeastPose {
    double lie = 0;       // 0 standing .. 1 lying on its belly, legs folded
    double lift = 0;      // pixels the body rises
    double pitch = 0;     // radians, nose down when positive
    double stride = 0;    // gallop phase, loops at 1; legs stand when swing is 0
    double swing = 0;     // how far the legs swing, radians
    double headTurn = 0;  // radians, a head shake
    double tail = 0;      // radians the tail swings up
    double squash = 1;
    double eyeOpen = 1;
    kit::EyeLook eyes = kit::EyeLook::Open;
    double mouthOpen = 0;
    double flash = 0;
};

constexpr Point kTorso{61, 58};
constexpr Point kHead{79, 39};

void Leg(cairo_t* cr, Point hip, double angle, double length, double outline) {
    const Point foot = hip + Point{std::sin(angle), std::cos(angle)} * length;
    kit::Capsule(cr, hip, foot, 5.5);
    kit::PaintShape(cr, tones::kVolt, outline);
    kit::Ellipse(cr, foot + Point{1, 1}, 6, 3.5);
    kit::PaintShape(cr, tones::kCoal, outline);
}

void Legs(cairo_t* cr, const BeastPose& pose, bool front, double outline) {
    static constexpr double kBackHips[] = {45, 53};
    static constexpr double kFrontHips[] = {69, 77};
    const double length = 17 * (1 - 0.75 * pose.lie);
    const double* hips = front ? kFrontHips : kBackHips;
    for (int i = 0; i < 2; ++i) {
        // A rotary gallop: each leg a little behind the one before it.
        const double phase = pose.stride + (front ? 0.45 : 0) + i * 0.12;
        const double angle = pose.swing * std::sin(kit::kTau * phase) + 1.3 * pose.lie;
        Leg(cr, {hips[i], 70}, angle, length, outline);
    }
}

void Tail(cairo_t* cr, double swing, double outline) {
    cairo_save(cr);
    kit::RotateAbout(cr, {41, 54}, -swing);
    cairo_move_to(cr, 41, 54);
    cairo_curve_to(cr, 34, 52, 33, 46, 34, 40);
    kit::StrokePath(cr, kit::kOutline, 5.5);
    cairo_move_to(cr, 41, 54);
    cairo_curve_to(cr, 34, 52, 33, 46, 34, 40);
    kit::StrokePath(cr, tones::kVolt.base, 2.5);
    kit::Bolt(cr, {32, 33}, {36, 43}, 3.5);
    kit::PaintShape(cr, tones::kLightning, outline * 0.7);
    cairo_restore(cr);
}

void Torso(cairo_t* cr, double outline) {
    kit::Bumpy(cr, kTorso, 22, 17, 9, 0.05, 0.1);
    cairo_path_t* torso = cairo_copy_path(cr);
    kit::PaintShape(cr, tones::kVolt, outline);
    cairo_save(cr);
    cairo_append_path(cr, torso);
    cairo_clip(cr);
    for (const double x : {48.0, 60.0, 72.0})
        kit::Bolt(cr, {x + 3, 40}, {x - 3, 66}, 4);
    kit::PaintShape(cr, tones::kLightning, 0, kit::Shading{0.1, 0.08});
    cairo_restore(cr);
    cairo_append_path(cr, torso);
    kit::StrokePath(cr, kit::kOutline, outline);
    cairo_path_destroy(torso);
}

void Horn(cairo_t* cr, Point base, Point tip, double outline) {
    kit::Taper(cr, base, tip, 4.5, 1.2);
    kit::PaintShape(cr, tones::kHorn, outline * 0.8);
}

void Head(cairo_t* cr, const BeastPose& pose, double outline) {
    cairo_save(cr);
    kit::RotateAbout(cr, kHead, pose.headTurn);
    Horn(cr, kHead + Point{-7, -9}, kHead + Point{-13, -21}, outline);
    Horn(cr, kHead + Point{5, -10}, kHead + Point{11, -21}, outline);
    kit::Bumpy(cr, kHead, 14, 13, 8, 0.05);
    kit::PaintShape(cr, tones::kVolt, outline);
    // Snout with nostrils and two little fangs.
    kit::Ellipse(cr, kHead + Point{10, 6}, 7.5, 6);
    kit::PaintShape(cr, tones::kVolt, outline);
    for (const double dx : {8.0, 13.0}) {
        kit::Circle(cr, kHead + Point{dx, 4.5}, 1.2);
        kit::PaintFlat(cr, kit::kOutline, 0);
    }
    kit::Mouth(cr, kHead + Point{4, 11}, kHead + Point{15, 10}, 1.5, pose.mouthOpen, outline * 0.7);
    kit::Polygon(cr, {kHead + Point{7, 11}, kHead + Point{9, 11}, kHead + Point{8, 14}});
    kit::PaintFlat(cr, kit::kWhite, 1);
    const Point eye = kHead + Point{2, -3};
    if (pose.eyes == kit::EyeLook::Open)
        kit::Eye(cr, eye, {5.5, 6.5}, pose.eyeOpen, {0.5, 0.1}, outline * 0.75);
    else
        kit::MarkedEye(cr, eye, 3.5, pose.eyes, true, outline);
    cairo_restore(cr);
}

void DrawBeast(const Cell& cell, const BeastPose& pose) {
    cairo_t* cr = cell.cr;
    kit::Composite(cr, 1, pose.flash, [&] {
        cairo_save(cr);
        // Lying down lowers the body onto folded legs, head on the ground.
        cairo_translate(cr, 0, 20 * pose.lie - pose.lift);
        kit::SquashAbout(cr, {kTorso.x, kGround}, pose.squash);
        kit::RotateAbout(cr, kTorso, pose.pitch);
        Legs(cr, pose, false, cell.outline);
        Tail(cr, pose.tail, cell.outline);
        Torso(cr, cell.outline);
        Legs(cr, pose, true, cell.outline);
        cairo_translate(cr, -3 * pose.lie, 8 * pose.lie);
        Head(cr, pose, cell.outline);
        cairo_restore(cr);
    });
}

void Zs(cairo_t* cr, Point at, double phase, double outline) {
    for (int k = 0; k < 3; ++k) {
        const double rise = std::fmod(phase + k / 3.0, 1.0);
        const double s = 3 + 2.5 * rise;
        const Point p = at + Point{6 * rise + k * 2, -22 * rise};
        cairo_move_to(cr, p.x - s, p.y - s);
        cairo_line_to(cr, p.x + s, p.y - s);
        cairo_line_to(cr, p.x - s, p.y + s);
        cairo_line_to(cr, p.x + s, p.y + s);
        kit::StrokePath(cr, kit::kOutline, outline + 2);
        cairo_move_to(cr, p.x - s, p.y - s);
        cairo_line_to(cr, p.x + s, p.y - s);
        cairo_line_to(cr, p.x - s, p.y + s);
        cairo_line_to(cr, p.x + s, p.y + s);
        kit::StrokePath(cr, kit::kWhite, 1.6);
    }
}

// Breathes, blinks, flicks its tail.
void Waiting(const Cell& cell) {
    const double t = cell.Loop();
    BeastPose pose;
    pose.squash = 1 + 0.025 * kit::Wave(t);
    pose.tail = 0.25 * kit::Wave(t, 0.1);
    pose.eyeOpen = kit::BlinkOpenness(t, 0.6, 0.12);
    DrawBeast(cell, pose);
}

// A rolling gallop: the body rocks nose-down and up once per stride.
void Galloping(const Cell& cell) {
    const double t = cell.Loop();
    BeastPose pose;
    pose.stride = t;
    pose.swing = 0.6;
    pose.lift = 4 * (0.5 + 0.5 * kit::Wave(t, 0.1));
    pose.pitch = 0.08 * kit::Wave(t, 0.35);
    pose.tail = 0.4 + 0.2 * kit::Wave(t);
    pose.mouthOpen = 2;
    DrawBeast(cell, pose);
}

// Shot: recoils with a flash and slumps down dazed.
void KnockedDown(const Cell& cell) {
    const double p = cell.Progress();
    BeastPose pose;
    const double hit = kit::Segment(p, 0, 0.18);
    pose.flash = cell.index < 4 && cell.index % 2 == 0 ? 0.75 : 0;
    pose.pitch = -0.2 * kit::Bump(hit);
    pose.lie = kit::EaseOutBack(kit::Segment(p, 0.15, 0.5));
    pose.eyes = p < 0.5 ? kit::EyeLook::Squeezed : kit::EyeLook::Dazed;
    pose.mouthOpen = 4 * kit::Bump(hit);
    pose.headTurn = 0.15 * kit::DampedRing(kit::Segment(p, 0.5, 1), 2);
    pose.tail = -0.3 * pose.lie;
    DrawBeast(cell, pose);
}

BeastPose Lying() {
    BeastPose pose;
    pose.lie = 1;
    pose.tail = -0.3;
    return pose;
}

void Asleep(const Cell& cell) {
    BeastPose pose = Lying();
    pose.eyeOpen = 0;
    DrawBeast(cell, pose);
    Zs(cell.cr, {kHead.x + 4, kHead.y - 2}, 0.2, cell.outline);
}

// Blinks awake and shakes its head.
void Waking(const Cell& cell) {
    const double p = cell.Progress();
    BeastPose pose = Lying();
    pose.eyeOpen = kit::Segment(p, 0.1, 0.35) * kit::BlinkOpenness(p, 0.45, 0.2);
    pose.headTurn = 0.22 * std::sin(kit::kTau * 2 * p) * kit::Bump(kit::Segment(p, 0.5, 1));
    pose.squash = 1 + 0.03 * std::sin(kit::kTau * 3 * p);
    DrawBeast(cell, pose);
}

// Heaves itself up and ends in the standing pose it waits in.
void GettingUp(const Cell& cell) {
    const double p = cell.Progress();
    BeastPose pose;
    pose.lie = 1 - kit::EaseInOut(kit::Segment(p, 0.1, 0.75));
    pose.pitch = -0.12 * kit::Bump(kit::Segment(p, 0.1, 0.75));
    pose.squash = 1 - 0.06 * kit::DampedRing(kit::Segment(p, 0.75, 1), 1);
    pose.tail = 0.3 * kit::Bump(kit::Segment(p, 0.5, 1));
    DrawBeast(cell, pose);
}

}  // namespace

int main(int argc, char** argv) {
    return kit::RunGroup(argc, argv,
                         {{7, Waiting},
                          {8, Galloping},
                          {9, KnockedDown},
                          {10, Asleep},
                          {11, Waking},
                          {12, GettingUp}});
}
