// The fire monster, the bonfire it becomes, its fire going out, and the
// fireball it throws with the burst the fireball makes on a wall.
#include <cmath>

#include "tools/generator/groups/fire/FlameCreature.h"
#include "tools/generator/kit/Motion.h"
#include "tools/generator/kit/Paint.h"
#include "tools/generator/kit/Placement.h"
#include "tools/generator/kit/Shapes.h"
#include "tools/generator/kit/Sheet.h"

namespace {

using fire::CoalEye;
using fire::Flame;
using fire::FlamePose;
using kit::Cell;
using kit::Point;
namespace tones = kit::tones;

constexpr kit::Rect kBody = kit::placement::kFire.FrameBox();
constexpr kit::Rect kBonfire = kit::placement::kBonfire.FrameBox();

void DrawCreature(const Cell& cell, const FlamePose& pose) {
    fire::DrawFlameCreature(cell.cr, pose, cell.outline);
}

void Standing(const Cell& cell) {
    DrawCreature(cell, FlamePose{});
}

// Looks to one side and back, leaning a little that way.
void Glance(const Cell& cell, double side) {
    const double look = kit::Bump(cell.Progress());
    FlamePose pose;
    pose.flicker = cell.Loop();
    pose.look = kit::Mix(0.3, side, look);
    pose.lean = 3 * side * look;
    DrawCreature(cell, pose);
}

void GlancingLeft(const Cell& cell) {
    Glance(cell, -1);
}
void GlancingRight(const Cell& cell) {
    Glance(cell, 1);
}

// A jet of fire from the mouth toward larger x, where the fireball appears.
void Jet(cairo_t* cr, Point mouth, double length, double outline) {
    if (length <= 0)
        return;
    kit::Glow(cr, mouth + Point{length * 0.5, 0}, length * 0.6, tones::kFlame.base, 0.5);
    kit::Teardrop(cr, mouth + Point{length, 0}, 7, mouth);
    kit::PaintGlowing(cr, tones::kFlame, outline);
}

// Draws in, swelling, then blows fire; the fireball leaves at frame 9.
void BreathingFire(const Cell& cell) {
    const double p = cell.Progress();
    const double inhale = kit::EaseInOut(kit::Segment(p, 0, 0.45));
    const double blow = kit::Bump(kit::Segment(p, 0.45, 0.85));
    FlamePose pose;
    pose.flicker = p;
    pose.swell = 1 + 0.1 * inhale * (1 - kit::Segment(p, 0.45, 0.6));
    pose.lean = -4 * inhale + 9 * blow;
    pose.look = 0.8;
    pose.mouthOpen = 5 * blow + 1.5 * inhale * (1 - blow);
    DrawCreature(cell, pose);
    Jet(cell.cr, {kBody.Right() - 2 + pose.lean * 0.4, kBody.y + 27}, 34 * blow, cell.outline);
}

// A burst of flame and sparks, for the explosion and the fireball's end.
void Burst(cairo_t* cr, Point centre, double size, double alpha, double turn, double outline) {
    kit::Glow(cr, centre, size * 1.4, tones::kFlame.base, 0.6 * alpha);
    kit::Star(cr, centre, 9, size, size * 0.5, turn);
    kit::PaintGlowing(cr, tones::kFlame, outline, alpha);
    kit::Star(cr, centre, 7, size * 0.55, size * 0.3, -turn);
    kit::PaintGlowing(cr, tones::kFlameCore, 0, alpha);
}

// Crossed logs with a wide flame on them: what is left of the fire monster.
void Bonfire(const Cell& cell, double flame, double char_, double flicker, double alpha) {
    cairo_t* cr = cell.cr;
    const kit::Rect& box = kBonfire;
    const kit::Tone logTone = kit::MixTone(tones::kLog, tones::kCoal, char_);
    kit::Composite(cr, alpha, 0, [&] {
        kit::Capsule(cr, {box.x + 4, box.Bottom() - 4}, {box.Right() - 8, box.Bottom() - 14}, 5);
        kit::PaintShape(cr, logTone, cell.outline);
        if (flame > 0) {
            const double h = (box.height - 10) * flame;
            const double w = (box.width - 8) * (0.5 + 0.5 * flame);
            Flame(cr, {box.CentreX() - w / 2, box.Bottom() - 10 - h, w, h}, flicker, 0,
                  cell.outline);
            if (flame > 0.4) {
                const Point face{box.CentreX(), box.Bottom() - 10 - h * 0.35};
                CoalEye(cr, face + Point{-6, 0}, 0, kit::EyeLook::Dazed, cell.outline);
                CoalEye(cr, face + Point{6, 0}, 0, kit::EyeLook::Dazed, cell.outline);
            }
        }
        kit::Capsule(cr, {box.x + 8, box.Bottom() - 14}, {box.Right() - 4, box.Bottom() - 4}, 5);
        kit::PaintShape(cr, logTone, cell.outline);
    });
}

// Shot: flinches white, swells and shakes, bursts, and burns on as a bonfire.
void Exploding(const Cell& cell) {
    const double p = cell.Progress();
    const int i = cell.index;
    const double grow = kit::EaseIn(kit::Segment(i, 3, 18));
    if (i < 19) {
        FlamePose pose;
        pose.flicker = p * 3;
        pose.flash = i < 4 && i % 2 == 0 ? 0.8 : 0.25 * grow * (i % 2);
        pose.eyes = i < 4 ? kit::EyeLook::Squeezed : kit::EyeLook::Dazed;
        pose.swell = 1 + 0.5 * grow;
        pose.lean = 3 * grow * std::sin(i * 2.1);
        pose.mouthOpen = 4 * grow;
        DrawCreature(cell, pose);
        return;
    }
    const double after = kit::Segment(i, 19, 34);
    Bonfire(cell, kit::EaseOutBack(kit::Segment(after, 0.35, 1)), 0, p * 3,
            kit::Segment(after, 0.1, 0.4));
    const double fade = kit::Segment(after, 0, 0.6);
    Burst(cell.cr, kBody.Centre(), kit::Mix(30, 58, kit::EaseOut(fade)), 1 - fade, after,
          cell.outline);
}

void Burning(const Cell& cell) {
    Bonfire(cell, 1, 0, cell.Loop(), 1);
}

void SteamPuff(cairo_t* cr, Point at, double size, double alpha, double outline) {
    kit::Bumpy(cr, at, size, size * 0.8, 5, 0.12, size * 0.05);
    kit::PaintGlowing(cr, tones::kSteam, outline, alpha);
}

// Put out by water: the flame sinks, steam rises, the charred logs fade away.
void GoingOut(const Cell& cell) {
    const double p = cell.Progress();
    const double sink = kit::EaseIn(kit::Segment(p, 0, 0.6));
    Bonfire(cell, 1 - sink, kit::Segment(p, 0, 0.5), p * 2, 1 - kit::Segment(p, 0.75, 1));
    for (int k = 0; k < 3; ++k) {
        const double rise = kit::Segment(p, 0.1 + 0.12 * k, 0.8 + 0.07 * k);
        if (rise <= 0 || rise >= 1)
            continue;
        const Point at{kBonfire.CentreX() + (k - 1) * 14 + 6 * std::sin(rise * 5),
                       kBonfire.Bottom() - 20 - 70 * rise};
        SteamPuff(cell.cr, at, 7 + 8 * rise, 1 - rise, cell.outline * 0.6);
    }
}

// The fireball flies toward larger x: the ball in front, tongues of flame
// trailing behind it.
void Fireball(const Cell& cell) {
    cairo_t* cr = cell.cr;
    const double t = cell.Loop();
    const kit::Rect& box = cell.box;
    const Point ball{box.Right() - 10.5, box.CentreY()};
    kit::Glow(cr, ball, 17, tones::kFlame.base, 0.6);
    for (int k = -1; k <= 1; ++k) {
        const double length = (k == 0 ? 40 : 28) + 4 * kit::Wave(t, 0.3 * k);
        const Point tip{ball.x - length, ball.y + k * 6 + 2 * kit::Wave(t, 0.2 + 0.25 * k)};
        kit::Teardrop(cr, ball + Point{-3, k * 3.0}, k == 0 ? 7 : 5, tip);
        kit::PaintGlowing(cr, tones::kFlame, cell.outline);
    }
    kit::Circle(cr, ball, 9.5);
    kit::PaintShape(cr, tones::kFlame, cell.outline, kit::Shading{0.25, 0.12});
    kit::Circle(cr, ball + Point{1, 0}, 5.5);
    kit::PaintGlowing(cr, tones::kFlameCore, 0);
}

// The burst against a wall on the left (the game mirrors it for a fireball
// flying right): a flare of sparks thrown back from the wall.
void FireballBurst(const Cell& cell) {
    cairo_t* cr = cell.cr;
    const double p = cell.Progress();
    const Point centre{21, 36};
    if (cell.index == 0) {
        kit::Glow(cr, centre, 16, tones::kFlame.base, 0.6);
        kit::Ellipse(cr, centre, 7, 11);
        kit::PaintGlowing(cr, tones::kFlame, cell.outline);
        return;
    }
    const double spread = kit::EaseOut(p);
    Burst(cr, centre, kit::Mix(10, 16, spread), 1 - 0.8 * p, p, cell.outline);
    for (int k = 0; k < 6; ++k) {
        const double a = -1.3 + k * 0.52;
        const Point at = centre + Point{std::cos(a), std::sin(a)} * (8 + 30 * spread);
        kit::Circle(cr, at, 2.4 * (1 - 0.6 * p));
        kit::PaintGlowing(cr, tones::kSpark, 1, 1 - p * 0.7);
    }
}

}  // namespace

int main(int argc, char** argv) {
    return kit::RunGroup(argc, argv,
                         {{29, Standing},
                          {30, GlancingLeft},
                          {31, GlancingRight},
                          {32, BreathingFire},
                          {33, Exploding},
                          {34, Burning},
                          {38, GoingOut},
                          {28, Fireball},
                          {37, FireballBurst}});
}
