// The galloping beast: a stocky, horned beast in electric blue with yellow
// lightning stripes. It gallops, is knocked down, sleeps, shakes awake and
// gets up again.
#include <cmath>

#include "tools/generator/groups/beast/Beast.h"
#include "tools/generator/kit/Motion.h"
#include "tools/generator/kit/Paint.h"
#include "tools/generator/kit/Sheet.h"

namespace {

using beast::BeastPose;
using beast::kHead;
using kit::Cell;
using kit::Point;

void DrawBeast(const Cell& cell, const BeastPose& pose) {
    beast::DrawBeast(cell.cr, pose, cell.outline);
}

// Draws three Zs a third of a cycle apart, each growing as it drifts up and to the right. At phase
// 0.2 they have risen 0.2, 0.53 and 0.87 of the 22 pixels. The remainder keeps rise below 1, so a
// Z that reaches the top starts again at the bottom.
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
        // The same Z is traced again so that the white stroke lies on top of the wider dark one.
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
    // One loop of the sheet is exactly one stride, so the last frame leads back into the first.
    pose.stride = t;
    pose.swing = 0.6;
    // Maps a wave of -1 to 1 onto 0 to 4 pixels, so the body only ever rises and never sinks below
    // its standing height.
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
    // Only frames 0 and 2 flash, which makes a flicker tied to the frame number and not to the
    // progress.
    pose.flash = cell.index < 4 && cell.index % 2 == 0 ? 0.75 : 0;
    pose.pitch = -0.2 * kit::Bump(hit);
    // The ease overshoots, so lie briefly passes 1 and the body dips before it settles. The fall
    // is over at 0.5, just when the eyes turn dazed and the head begins to wobble.
    pose.lie = kit::EaseOutBack(kit::Segment(p, 0.15, 0.5));
    pose.eyes = p < 0.5 ? kit::EyeLook::Squeezed : kit::EyeLook::Dazed;
    pose.mouthOpen = 4 * kit::Bump(hit);
    pose.headTurn = 0.15 * kit::DampedRing(kit::Segment(p, 0.5, 1), 2);
    // Follows the fall down to -0.3, the tail angle that Lying uses, so the sleeping sheet can
    // take over without a jump.
    pose.tail = -0.3 * pose.lie;
    DrawBeast(cell, pose);
}

// The shared resting pose for Asleep and Waking; a change here moves both.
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
    // The phase is fixed, so the Zs stand still. They start near the head's standing position,
    // which leaves them above the head now that lying has lowered it.
    Zs(cell.cr, {kHead.x + 4, kHead.y - 2}, 0.2, cell.outline);
}

// Blinks awake and shakes its head.
void Waking(const Cell& cell) {
    const double p = cell.Progress();
    BeastPose pose = Lying();
    // Stays 0 until 0.1, so the sheet begins with the closed eyes of Asleep. The product lets a
    // blink interrupt the opening.
    pose.eyeOpen = kit::Segment(p, 0.1, 0.35) * kit::BlinkOpenness(p, 0.45, 0.2);
    // The shake is confined to the second half, where the sine completes one full turn: once to
    // each side.
    pose.headTurn = 0.22 * std::sin(kit::kTau * 2 * p) * kit::Bump(kit::Segment(p, 0.5, 1));
    pose.squash = 1 + 0.03 * std::sin(kit::kTau * 3 * p);
    DrawBeast(cell, pose);
}

// Heaves itself up and ends in the standing pose it waits in.
void GettingUp(const Cell& cell) {
    const double p = cell.Progress();
    BeastPose pose;
    // Rises between 0.1 and 0.75; after that lie is 0 and only the landing wobble and the tail
    // still move.
    pose.lie = 1 - kit::EaseInOut(kit::Segment(p, 0.1, 0.75));
    pose.pitch = -0.12 * kit::Bump(kit::Segment(p, 0.1, 0.75));
    pose.squash = 1 - 0.06 * kit::DampedRing(kit::Segment(p, 0.75, 1), 1);
    pose.tail = 0.3 * kit::Bump(kit::Segment(p, 0.5, 1));
    DrawBeast(cell, pose);
}

}  // namespace

// Each number is the sheet's place in the catalogue, the same one the contact sheets list for this
// group.
int main(int argc, char** argv) {
    return kit::RunGroup(argc, argv,
                         {{7, Waiting},
                          {8, Galloping},
                          {9, KnockedDown},
                          {10, Asleep},
                          {11, Waking},
                          {12, GettingUp}});
}
