// The hero's hand gun, the aiming cross, his shot, the muzzle flash and the
// puff a shot makes where it strikes.
#include <cmath>

#include "tools/generator/kit/Motion.h"
#include "tools/generator/kit/Paint.h"
#include "tools/generator/kit/Shapes.h"
#include "tools/generator/kit/Sheet.h"

namespace {

using kit::Cell;
using kit::Point;
namespace tones = kit::tones;

// Kobi's forearm and paw round the grip of a chunky toy pistol. The game
// turns the picture about a pivot on the hero, 30 pixels back from the
// muzzle at the hot spot, and draws it behind his body: the forearm runs
// back toward that pivot, so that from every side it comes out from behind
// him, and the pistol stands far enough out to be seen whole.
void HandGun(const Cell& cell) {
    cairo_t* cr = cell.cr;
    const double line = 1.5;
    const double axis = cell.hotSpot.y;  // the barrel points along this row
    const Point pivot{cell.hotSpot.x - 30, axis};
    const Point paw{15, axis + 6};
    kit::Capsule(cr, pivot + (paw - pivot) * 0.25, paw, 4.2);
    kit::PaintShape(cr, tones::kFur, line);
    kit::Polygon(cr, {{13.5, axis + 1}, {19, axis + 1}, {18, axis + 11}, {12.5, axis + 11}});
    kit::PaintShape(cr, tones::kGunBody, line);
    kit::RoundedRect(cr, {11, axis - 5, 11.5, 8.5}, 3);
    kit::PaintShape(cr, tones::kGunBody, line);
    kit::RoundedRect(cr, {19.5, axis - 4, 5.5, 7.5}, 1.5);
    kit::PaintShape(cr, tones::kGunMetal, line);
    kit::Circle(cr, {14, axis - 2}, 1.4);
    kit::PaintFlat(cr, tones::kShot.base, 0);
    kit::Bumpy(cr, paw, 5.2, 4.6, 4, 0.12, 0.1);
    kit::PaintShape(cr, tones::kFur, line);
    cairo_move_to(cr, paw.x + 1, paw.y - 2);
    cairo_line_to(cr, paw.x + 4.5, paw.y - 1);
    kit::StrokePath(cr, kit::kOutline, 1.1);
}

// A ring with four ticks, white on a dark edge so it reads on any background.
void AimingCross(const Cell& cell) {
    cairo_t* cr = cell.cr;
    const Point c = cell.hotSpot;
    const auto strokeBoth = [&](auto path) {
        path();
        kit::StrokePath(cr, kit::kOutline, 4);
        path();
        kit::StrokePath(cr, kit::kWhite, 2);
    };
    strokeBoth([&] { kit::Circle(cr, c, 8); });
    strokeBoth([&] {
        for (int i = 0; i < 4; ++i) {
            const Point d{std::cos(i * kit::kTau / 4), std::sin(i * kit::kTau / 4)};
            cairo_move_to(cr, c.x + d.x * 5, c.y + d.y * 5);
            cairo_line_to(cr, c.x + d.x * 12, c.y + d.y * 12);
        }
    });
    kit::Circle(cr, c, 1.6);
    kit::PaintFlat(cr, tones::kHeart.base, 1);
}

// A white-hot pellet in a yellow rim, in a short streak of glow. The game
// draws the shot unturned whichever way it flies (fired left it is only
// mirrored top to bottom), so the streak runs along both sides and reads as
// a trail for every shot fired across the screen.
void Bullet(const Cell& cell) {
    cairo_t* cr = cell.cr;
    const Point c = cell.hotSpot;
    kit::Glow(cr, c, 5, tones::kShot.shadow, 0.9);
    cairo_save(cr);
    kit::ScaleAbout(cr, c, 1, 0.45);
    kit::Circle(cr, c, 5);
    cairo_restore(cr);
    kit::PaintFlat(cr, tones::kShot.base, 0, 0.75);
    kit::Circle(cr, c, 4.4);
    kit::PaintGlowing(cr, tones::kShot, 1);
    kit::Circle(cr, c, 2.4);
    kit::PaintFlat(cr, tones::kShot.highlight, 0);
}

// A star burst leaving the muzzle to the right: bright, biggest, breaking up
// into sparks, gone. The game draws it at half size.
void MuzzleFlash(const Cell& cell) {
    cairo_t* cr = cell.cr;
    static constexpr double kReach[] = {13, 24, 22, 14};
    static constexpr double kAlpha[] = {1, 1, 0.8, 0.45};
    const double reach = kReach[cell.index];
    const Point c = cell.hotSpot + Point{reach * 0.55, 0};
    kit::Glow(cr, c, reach * 1.1, tones::kSpark.shadow, 0.6 * kAlpha[cell.index]);
    if (cell.index < 3) {
        cairo_save(cr);
        kit::ScaleAbout(cr, c, 1.35, 0.8);
        kit::Star(cr, c, 8, reach * 0.7, reach * 0.3, cell.index * 0.2);
        cairo_restore(cr);
        kit::PaintGlowing(cr, tones::kSpark, 1.5, kAlpha[cell.index]);
    }
    for (int i = 0; i < 5; ++i) {
        const double a = -0.9 + i * 0.45;
        const double r = reach * (0.9 + 0.25 * cell.index);
        kit::Circle(cr, c + Point{std::cos(a) * r, std::sin(a) * r}, 2.2 - 0.3 * cell.index);
        kit::PaintGlowing(cr, tones::kSpark, 1, kAlpha[cell.index]);
    }
}

// A white-grey poof that swells and thins out.
void ImpactPuff(const Cell& cell) {
    cairo_t* cr = cell.cr;
    const double t = cell.Progress();
    const Point c = cell.hotSpot + Point{10, 0};
    const double spread = kit::Mix(5, 17, kit::EaseOut(t));
    const double size = kit::Mix(8, 11, kit::Bump(t * 0.8));
    const double alpha = 1 - 0.55 * kit::EaseIn(t);
    for (int i = 0; i < 6; ++i) {
        const double a = kit::kTau * (i / 6.0 + 0.08);
        kit::Bumpy(cr, c + Point{std::cos(a) * spread, std::sin(a) * spread * 0.85},
                   size * (1 - 0.08 * (i % 2)), size * 0.9, 5, 0.1, i * 0.2);
        kit::PaintGlowing(cr, tones::kSmoke, 1.5, alpha);
    }
}

}  // namespace

int main(int argc, char** argv) {
    return kit::RunGroup(
        argc, argv,
        {{4, HandGun}, {5, AimingCross}, {6, Bullet}, {35, MuzzleFlash}, {36, ImpactPuff}});
}
