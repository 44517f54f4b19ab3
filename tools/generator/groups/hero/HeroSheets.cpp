// Kobi's six animations. He stands on the bottom of his collision box, centred
// in it; the gun, in his raised paw, is a sheet of its own, drawn behind him
// by the game.
#include <cmath>

#include "tools/generator/groups/hero/Kobi.h"
#include "tools/generator/kit/Motion.h"
#include "tools/generator/kit/Paint.h"
#include "tools/generator/kit/Placement.h"
#include "tools/generator/kit/Shapes.h"
#include "tools/generator/kit/Sheet.h"

namespace {

using hero::KobiPose;
using kit::Cell;
using kit::Point;

// Where Kobi stands in every one of his frames. The dying animation has a
// token 1x1 box, since the dying hero collides with nothing, so his place is
// taken from the box of the other states.
constexpr Point kGround = kit::placement::kHero.FrameBox().BottomCentre();

// In play his near arm holds the gun, which is a picture of its own drawn
// behind him; only when he dies does the game leave the gun out, and he has
// his arm back.
void Draw(const Cell& cell, KobiPose pose, bool holdsGun = true) {
    pose.holdsGun = holdsGun;
    hero::DrawKobi(cell.cr, kGround, pose, cell.outline);
}

// Breathes a few percent and blinks once per loop.
void Standing(const Cell& cell) {
    const double t = cell.Loop();
    KobiPose pose;
    pose.squash = 1 + 0.03 * kit::Wave(t);
    pose.ears = 0.06 * kit::Wave(t, 0.2);
    pose.tail = 0.15 * kit::Wave(t, 0.1);
    pose.eyeOpen = kit::BlinkOpenness(t, 0.68, 0.1);
    Draw(cell, pose);
}

// Two bouncy steps per loop: squashed at each footfall, stretched and lifted
// between, the feet swinging in turn.
void Running(const Cell& cell) {
    const double t = cell.Loop();
    const double step = std::fmod(2 * t, 1.0);
    const double swing = std::cos(kit::kTau * t);
    const double up = std::sin(kit::kTau * t);
    KobiPose pose;
    pose.lift = 6 * kit::Bump(step);
    pose.squash = 0.92 + 0.13 * kit::Bump(step);
    pose.lean = 0.13;
    pose.frontFoot = {11 * swing, -6 * std::max(0.0, up)};
    pose.backFoot = {-11 * swing, -6 * std::max(0.0, -up)};
    pose.ears = 0.15 + 0.2 * kit::Bump(step);
    pose.tail = 0.3 * kit::Wave(2 * t);
    pose.look = {0.6, 0};
    pose.mouthOpen = 2.5;
    Draw(cell, pose);
}

// Crouches, then launches stretched upward.
void TakingOff(const Cell& cell) {
    static constexpr double kSquash[] = {0.88, 0.8, 1.1, 1.16};
    static constexpr double kLift[] = {0, 0, 4, 9};
    KobiPose pose;
    pose.squash = kSquash[cell.index];
    pose.lift = kLift[cell.index];
    pose.ears = cell.index < 2 ? -0.1 : 0.35;
    pose.look = {0.4, -0.5};
    pose.backFoot = {0, cell.index < 2 ? 0 : 4.0 * (cell.index - 1)};
    pose.frontFoot = pose.backFoot;
    Draw(cell, pose);
}

// Tucked up in the air, ears streaming.
void Jumping(const Cell& cell) {
    const double t = cell.Loop();
    KobiPose pose;
    pose.tuck = 1;
    pose.lift = 3;
    pose.squash = 1.02 + 0.02 * kit::Wave(t);
    pose.ears = 0.45 + 0.12 * kit::Wave(t);
    pose.tail = 0.4 + 0.15 * kit::Wave(t, 0.25);
    pose.look = {0.5, 0.2};
    pose.mouthOpen = 3;
    Draw(cell, pose);
}

// Knocked back with a white flash, then springs upright again.
void Hit(const Cell& cell) {
    const double p = cell.Progress();
    const double recover = kit::EaseInOut(kit::Segment(p, 0.35, 1));
    KobiPose pose;
    pose.lean = -0.32 * (1 - recover) + 0.04 * kit::DampedRing(recover, 1);
    pose.squash = 1 - 0.12 * kit::Bump(kit::Segment(p, 0, 0.45)) + 0.05 * kit::Bump(recover);
    // The flash flickers: white on the even frames, fading as he recovers.
    pose.flash = cell.index % 2 == 0 ? 0.8 * (1 - kit::Segment(p, 0, 0.7)) : 0;
    pose.eyes = p < 0.7 ? kit::EyeLook::Squeezed : kit::EyeLook::Open;
    pose.mouthOpen = p < 0.7 ? 5 : 0;
    pose.smile = p < 0.7 ? -1 : 0.5;
    pose.ears = 0.5 * (1 - recover);
    pose.frontFoot = {4 * (1 - recover), -3 * (1 - recover)};
    Draw(cell, pose);
}

// Little stars circling a dazed head.
void DizzyStars(const Cell& cell, Point centre, double turn, double alpha) {
    for (int i = 0; i < 3; ++i) {
        const double a = kit::kTau * (turn + i / 3.0);
        const Point at = centre + Point{std::cos(a) * 20, std::sin(a) * 6};
        kit::Star(cell.cr, at, 5, 5, 2.2, a);
        kit::Composite(cell.cr, alpha, 0,
                       [&] { kit::PaintShape(cell.cr, kit::tones::kGold, cell.outline * 0.6); });
    }
}

// Dazed, hops up spinning once, then drops away and fades: no harm shown.
void Dying(const Cell& cell) {
    const double p = cell.Progress();
    const double hop = kit::Segment(p, 0.15, 0.6);
    const double drop = kit::Segment(p, 0.6, 1);
    KobiPose pose;
    pose.eyes = kit::EyeLook::Dazed;
    pose.smile = 0;
    pose.squash = 1 + 0.06 * kit::DampedRing(kit::Segment(p, 0, 0.2), 1.5) -
                  0.35 * kit::EaseOut(kit::Segment(drop, 0, 0.4));
    pose.lift = 18 * kit::Bump(hop) - 30 * kit::EaseIn(drop);
    pose.spin = kit::kTau * kit::EaseInOut(hop);
    pose.ears = 0.4 * kit::Bump(hop);
    pose.tuck = kit::Bump(hop);
    pose.opacity = 1 - kit::EaseIn(drop);
    Draw(cell, pose, false);
    const Point head = kGround + Point{3, -66 - pose.lift};
    DizzyStars(cell, head, p * 2, 1 - drop);
}

}  // namespace

int main(int argc, char** argv) {
    return kit::RunGroup(
        argc, argv,
        {{0, Standing}, {1, Running}, {2, TakingOff}, {3, Jumping}, {13, Hit}, {53, Dying}});
}
