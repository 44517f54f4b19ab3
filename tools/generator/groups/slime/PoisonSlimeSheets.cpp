// The poison slime and the poison puddle it leaves behind.
#include <cmath>

#include "tools/generator/groups/slime/Slime.h"
#include "tools/generator/kit/Motion.h"
#include "tools/generator/kit/Paint.h"
#include "tools/generator/kit/Placement.h"
#include "tools/generator/kit/Shapes.h"
#include "tools/generator/kit/Sheet.h"

namespace {

using kit::Cell;
using kit::Point;
using slime::SlimePose;
namespace tones = kit::tones;

constexpr kit::Rect kStandingBox = kit::placement::kPoisonSlime.FrameBox();
constexpr double kFlatHeight = kit::placement::kPoisonSlimeFlat.height;

SlimePose Poison() {
    return SlimePose{tones::kPoison};
}

void Draw(const Cell& cell, const SlimePose& pose) {
    slime::DrawSlime(cell.cr, kStandingBox, kFlatHeight, pose, cell.outline);
}

// Breathes, blinks, bubbles.
void Waiting(const Cell& cell) {
    const double t = cell.Loop();
    SlimePose pose = Poison();
    pose.squash = 1 + 0.04 * kit::Wave(t);
    pose.eyeOpen = kit::BlinkOpenness(t, 0.55, 0.14);
    pose.bubbles = t;
    Draw(cell, pose);
}

// Creeps forward in two inchworm pulls per loop.
void Moving(const Cell& cell) {
    const double t = cell.Loop();
    SlimePose pose = Poison();
    pose.squash = 1 + 0.1 * kit::Wave(2 * t);
    pose.lean = 0.22 * kit::Wave(2 * t, 0.25);
    pose.look = {0.7, 0.1};
    pose.bubbles = 2 * t;
    Draw(cell, pose);
}

// A shot knocks it into a flat puddle; played backwards it gets up again.
void Collapsing(const Cell& cell) {
    const double p = cell.Progress();
    SlimePose pose = Poison();
    const double sag = kit::EaseIn(kit::Segment(p, 0.15, 0.8));
    pose.flat = sag + 0.12 * kit::DampedRing(kit::Segment(p, 0.8, 1), 1) * (1 - sag * 0.2);
    pose.squash = 1 + 0.15 * kit::Bump(kit::Segment(p, 0, 0.2));
    // Frame 0 is also where getting up ends, so it is the slime at rest.
    pose.eyes = p == 0    ? kit::EyeLook::Open
                : p < 0.2 ? kit::EyeLook::Squeezed
                          : kit::EyeLook::Dazed;
    pose.smile = p == 0 ? 1 : -1;
    pose.mouthOpen = p > 0 && p < 0.3 ? 3 : 0;
    pose.bubbles = p;
    Draw(cell, pose);
}

// Lies flat and dizzy, wobbling, bubbles popping.
void LyingFlat(const Cell& cell) {
    const double t = cell.Loop();
    SlimePose pose = Poison();
    pose.flat = 1;
    pose.squash = 1 + 0.06 * kit::Wave(t);
    pose.lean = 0.1 * kit::Wave(t, 0.25);
    pose.eyes = kit::EyeLook::Dazed;
    pose.smile = -0.5;
    pose.bubbles = t;
    Draw(cell, pose);
}

// The puddle lies on the ground, which passes through the hot spot's row.
void Puddle(const Cell& cell, double width, double height, double alpha, double bubbles) {
    cairo_t* cr = cell.cr;
    const Point c{cell.box.CentreX(), cell.hotSpot.y + 1};
    kit::Composite(cr, alpha, 0, [&] {
        kit::Bumpy(cr, c, width / 2, height / 2, 7, 0.08, 0.1);
        kit::PaintShape(cr, tones::kPoisonPool, cell.outline, kit::Shading{0.25, 0.12});
        for (int i = 0; i < 3; ++i) {
            const double rise = std::fmod(bubbles + i / 3.0, 1.0);
            const Point at = c + Point{(i - 1) * width * 0.28, -height * 0.2 - 10 * rise};
            kit::Circle(cr, at, 2 + 1.5 * rise);
            kit::PaintGlowing(cr, {tones::kPoison.highlight, tones::kPoison.shadow, kit::kWhite},
                              1.2);
        }
    });
}

// Splats down as a blob and spreads into a wide pool.
void PuddleGrowing(const Cell& cell) {
    const double p = cell.Progress();
    const double spread = kit::EaseOutBack(p);
    Puddle(cell, kit::Mix(42, cell.box.width - 2, spread), kit::Mix(22, 13, spread), 1, p);
}

void PuddleLying(const Cell& cell) {
    Puddle(cell, cell.box.width - 2, 13, 1, 0.3);
}

// Shrinks and fades away.
void PuddleFading(const Cell& cell) {
    const double p = cell.Progress();
    Puddle(cell, kit::Mix(cell.box.width - 2, 30, p), kit::Mix(13, 8, p), 1 - 0.75 * p, p);
}

}  // namespace

int main(int argc, char** argv) {
    return kit::RunGroup(argc, argv,
                         {{17, Waiting},
                          {18, Moving},
                          {19, LyingFlat},
                          {20, Collapsing},
                          {14, PuddleGrowing},
                          {15, PuddleLying},
                          {16, PuddleFading}});
}
