// The bounce slime: a pink, springy slime that a hero can bounce on while it
// lies flat, and that a water monster makes out of a poison slime.
#include <cmath>

#include "tools/generator/groups/slime/Slime.h"
#include "tools/generator/kit/Motion.h"
#include "tools/generator/kit/Placement.h"
#include "tools/generator/kit/Sheet.h"

namespace {

using kit::Cell;
using slime::SlimePose;
namespace tones = kit::tones;

constexpr kit::Rect kStandingBox = kit::placement::kBounceSlime.FrameBox();
constexpr double kFlatHeight = kit::placement::kBounceSlimeFlat.height;

SlimePose Bouncy() {
    return SlimePose{tones::kBounce};
}

void Draw(const Cell& cell, const SlimePose& pose) {
    slime::DrawSlime(cell.cr, kStandingBox, kFlatHeight, pose, cell.outline);
}

void Waiting(const Cell& cell) {
    const double t = cell.Loop();
    SlimePose pose = Bouncy();
    pose.squash = 1 + 0.05 * kit::Wave(t);
    pose.eyeOpen = kit::BlinkOpenness(t, 0.3, 0.14);
    pose.bubbles = t;
    Draw(cell, pose);
}

// Two springy hops per loop: squashed on take-off and landing, stretched up.
void Moving(const Cell& cell) {
    const double t = cell.Loop();
    const double hop = std::fmod(2 * t, 1.0);
    SlimePose pose = Bouncy();
    const double air = kit::Segment(hop, 0.25, 0.85);
    // On the ground from 0.85 round to 0.25: squashed by the landing, then
    // gathering for the next hop.
    const double ground = std::min(1.0, std::fmod(hop + 0.15, 1.0) / 0.4);
    pose.lift = 9 * kit::Bump(air);
    pose.squash = 1 + 0.18 * kit::Bump(air) - 0.22 * kit::Bump(ground);
    pose.lean = 0.15 * kit::Bump(air);
    pose.look = {0.7, -0.2};
    pose.mouthOpen = 2 * kit::Bump(air);
    pose.bubbles = 2 * t;
    Draw(cell, pose);
}

// Knocked flat; played backwards it gets up. Frame 0 is the slime at rest.
void Collapsing(const Cell& cell) {
    const double p = cell.Progress();
    SlimePose pose = Bouncy();
    const double sag = kit::EaseIn(kit::Segment(p, 0.15, 0.8));
    pose.flat = sag + 0.12 * kit::DampedRing(kit::Segment(p, 0.8, 1), 1) * (1 - sag * 0.2);
    pose.squash = 1 + 0.2 * kit::Bump(kit::Segment(p, 0, 0.2));
    pose.eyes = p == 0    ? kit::EyeLook::Open
                : p < 0.2 ? kit::EyeLook::Squeezed
                          : kit::EyeLook::Dazed;
    pose.smile = p == 0 ? 1 : -1;
    pose.bubbles = p;
    Draw(cell, pose);
}

// Flat and dizzy: the trampoline the hero bounces on.
SlimePose Flat() {
    SlimePose pose = Bouncy();
    pose.flat = 1;
    pose.eyes = kit::EyeLook::Dazed;
    pose.smile = -0.5;
    return pose;
}

void LyingFlat(const Cell& cell) {
    Draw(cell, Flat());
}

// The hero lands: pressed down, it springs up high like a trampoline and
// wobbles back flat. The game starts this at frame 1; frame 0 is the rest.
void Throwing(const Cell& cell) {
    const double p = cell.Progress();
    SlimePose pose = Flat();
    const double press = kit::Bump(kit::Segment(p, 0.02, 0.2));
    const double spring = kit::Segment(p, 0.2, 1);
    const double stretch = 2.8 * kit::Bump(kit::Segment(spring, 0, 0.35));
    const double wobble = 0.3 * kit::DampedRing(kit::Segment(spring, 0.35, 1), 2);
    pose.squash = 1 - 0.35 * press + stretch + wobble;
    pose.eyes = press > 0 ? kit::EyeLook::Squeezed : kit::EyeLook::Dazed;
    pose.bubbles = p;
    Draw(cell, pose);
}

// Green poison turning into pink bounce in a shimmer, then standing up.
void Transforming(const Cell& cell) {
    const double p = cell.Progress();
    SlimePose pose = Flat();
    const double change = kit::EaseInOut(kit::Segment(p, 0.1, 0.7));
    pose.tone = kit::MixTone(tones::kPoison, tones::kBounce, change);
    pose.flat = 1 - kit::EaseOutBack(kit::Segment(p, 0.75, 1));
    pose.squash = 1 + 0.08 * kit::Wave(3 * p);
    pose.sparkle = kit::Bump(kit::Segment(p, 0.05, 0.85));
    pose.eyes = p < 0.75 ? kit::EyeLook::Dazed : kit::EyeLook::Open;
    pose.smile = p < 0.75 ? -0.5 : 1;
    pose.bubbles = 2 * p;
    Draw(cell, pose);
}

}  // namespace

int main(int argc, char** argv) {
    return kit::RunGroup(argc, argv,
                         {{39, Moving},
                          {40, LyingFlat},
                          {41, Collapsing},
                          {42, Throwing},
                          {43, Waiting},
                          {44, Transforming}});
}
