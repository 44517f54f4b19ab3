// The studio's logo: a line of ants carries the wishing box across the white
// screen, sets it down and marches off, and "presents" fades in beneath it.
// Also the black of the intro: the letterbox bars and the fader.
#include <cmath>

#include "tools/generator/groups/story/StoryTones.h"
#include "tools/generator/kit/Face.h"
#include "tools/generator/kit/Lettering.h"
#include "tools/generator/kit/Motion.h"
#include "tools/generator/kit/Paint.h"
#include "tools/generator/kit/Shapes.h"
#include "tools/generator/kit/Sheet.h"

namespace {

using kit::Cell;
using kit::Point;
namespace tones = story::tones;

// The box's sides are where the ants' line begins and ends; its bottom edge
// is the picture's, which the game lays on the raised paws of the ants.
constexpr double kBoxLeft = 20, kBoxRight = 280;
constexpr double kBoxTop = 122, kLidTop = 88;

void Lid(cairo_t* cr, double outline) {
    const double bottom = kBoxTop + 6;
    cairo_move_to(cr, kBoxLeft - 8, bottom);
    cairo_line_to(cr, kBoxLeft - 8, kLidTop + 22);
    cairo_curve_to(cr, kBoxLeft + 20, kLidTop - 8, kBoxRight - 20, kLidTop - 8, kBoxRight + 8,
                   kLidTop + 22);
    cairo_line_to(cr, kBoxRight + 8, bottom);
    cairo_close_path(cr);
    kit::PaintShape(cr, tones::kBox, outline);
    cairo_move_to(cr, kBoxLeft - 7, bottom - 12);
    cairo_line_to(cr, kBoxRight + 7, bottom - 12);
    kit::StrokePath(cr, kit::tones::kGold.base, 5);
}

void Body(cairo_t* cr, double bottom, double outline) {
    kit::RoundedRect(cr, {kBoxLeft, kBoxTop, kBoxRight - kBoxLeft, bottom - kBoxTop}, 8);
    kit::PaintShape(cr, tones::kBox, outline);
    for (const double x : {kBoxLeft + 14, kBoxRight - 14}) {
        kit::RoundedRect(cr, {x - 7, kBoxTop + 4, 14, bottom - kBoxTop - 8}, 4);
        kit::PaintShape(cr, kit::tones::kGold, outline * 0.6);
    }
    kit::Lettering(cr, "WISHBOX", {150, (kBoxTop + bottom) / 2 + 2},
                   {36, kit::tones::kGold, 3, 2.5});
}

// The wish rises out of the box as a glowing star.
void Wish(cairo_t* cr, Point at) {
    kit::Glow(cr, at, 44, tones::kSun.base, 0.55);
    kit::Star(cr, at, 5, 30, 13, 0);
    kit::PaintGlowing(cr, tones::kSun, 3);
    for (int i = 0; i < 4; ++i) {
        const double a = -2.4 + 1.6 * i / 3;
        const Point spark = at + Point{std::cos(a) * 50, std::sin(a) * 36 + 18};
        kit::Star(cr, spark, 4, 7, 2, 0.3 * i);
        kit::PaintGlowing(cr, kit::tones::kSpark, 1.5);
    }
}

// The lid stands ajar on the glowing wishes inside.
void InnerLight(cairo_t* cr) {
    kit::Glow(cr, {150, kBoxTop - 6}, 105, tones::kSun.base, 0.45);
    kit::RoundedRect(cr, {kBoxLeft + 8, kBoxTop - 14, kBoxRight - kBoxLeft - 16, 18}, 6);
    kit::PaintGlowing(cr, tones::kSun, 2.5);
}

// The box crosses the screen through the whole logo, so it carries the word
// that Escape skips the intro, small in its leading top corner, clear of
// the wish.
void SkipHint(cairo_t* cr) {
    kit::Lettering(cr, "Esc skips", {252, 13}, {17, tones::kBox, 1.2, 0, true});
}

void WishingBox(const Cell& cell) {
    cairo_t* cr = cell.cr;
    SkipHint(cr);
    InnerLight(cr);
    Wish(cr, {150, 46});
    Body(cr, cell.height - 2, 4);
    cairo_save(cr);
    kit::RotateAbout(cr, {kBoxLeft, kBoxTop}, -0.05);
    cairo_translate(cr, 0, -8);
    Lid(cr, 4);
    cairo_restore(cr);
}

void Presents(const Cell& cell) {
    // Lowercase letters sit low on the line; lift them into the middle.
    kit::Lettering(cell.cr, "presents", {cell.width / 2.0, cell.height / 2.0 - 3},
                   {36, tones::kBox, 3, 2.5});
}

// One marching ant standing up on its four hind legs, facing right; stride
// is the walk's phase (loops at 1). The box rests on the carrying ants'
// heads and raised paws.
struct Ant {
    Point ground;
    double stride;
    bool carrying;
};

constexpr double kAntGround = 61;
constexpr double kBoxRests = 23;  // where the box's bottom edge lies in an ant frame

void Limb(cairo_t* cr, Point from, Point bend, Point to, double outline) {
    kit::SmoothOpen(cr, {from, bend, to});
    kit::StrokePath(cr, kit::kOutline, outline + 1.5);
}

void Legs(cairo_t* cr, const Ant& ant, double outline) {
    for (int i = 0; i < 4; ++i) {
        const double phase = (i % 2) * 0.5 + (i / 2) * 0.25;
        const double swing = kit::Wave(ant.stride, phase);
        const double lift = std::max(0.0, kit::Wave(ant.stride, phase + 0.25));
        const Point hip = ant.ground + Point{i < 2 ? -6.0 : 1.0, -15};
        const Point foot = ant.ground + Point{(i < 2 ? -9 : 4) + 5 * swing, -3 * lift};
        Limb(cr, hip, kit::Mix(hip, foot, 0.5) + Point{-3, 0}, foot, outline);
    }
}

// Raised behind the head to the box, or swinging as it marches.
void Arms(cairo_t* cr, const Ant& ant, Point shoulder, double outline) {
    for (const double side : {-1.0, 1.0}) {
        if (ant.carrying) {
            const Point paw{shoulder.x - 6 + 4 * side, kBoxRests + 1};
            Limb(cr, shoulder, kit::Mix(shoulder, paw, 0.5) + Point{-4, 0}, paw, outline);
        } else {
            const double swing = 5 * kit::Wave(ant.stride, side * 0.25);
            const Point paw = shoulder + Point{4 + swing * side, 11};
            Limb(cr, shoulder, kit::Mix(shoulder, paw, 0.5) + Point{4, 0}, paw, outline);
        }
    }
}

void Antennae(cairo_t* cr, const Ant& ant, Point head, double outline) {
    for (const double spread : {0.0, 1.0}) {
        const double wiggle = ant.carrying ? 0 : 1.5 * kit::Wave(ant.stride, spread * 0.3);
        const Point tip = head + Point{9 + 3 * spread, -4 + 4 * spread + wiggle};
        kit::SmoothOpen(cr, {head + Point{3, -4}, head + Point{7, -7 + 2 * spread}, tip});
        kit::StrokePath(cr, kit::kOutline, outline);
        kit::Circle(cr, tip, 1.6);
        kit::PaintFlat(cr, kit::kOutline, 0);
    }
}

void DrawAnt(cairo_t* cr, const Ant& ant, double outline) {
    // Carrying ants keep their heads up under the box; free ones bob.
    const double bob = ant.carrying ? 0 : 1.2 * kit::Wave(2 * ant.stride);
    const Point g = ant.ground + Point{0, bob};
    Legs(cr, ant, outline);
    kit::Ellipse(cr, g + Point{-8, -15}, 9, 7.5);
    kit::PaintShape(cr, tones::kAnt, outline);
    kit::Ellipse(cr, g + Point{0, -21}, 5, 6.5);
    kit::PaintShape(cr, tones::kAnt, outline);
    const Point head = g + Point{3, -30.5};
    const Point shoulder = g + Point{1, -24};
    if (ant.carrying)
        Arms(cr, ant, shoulder, outline);
    Antennae(cr, ant, head, outline);
    kit::Circle(cr, head, 7);
    kit::PaintShape(cr, tones::kAnt, outline);
    kit::Eye(cr, head + Point{3, -0.5}, {3, 3.6}, 1, {0.7, 0.1}, 1.2);
    kit::Mouth(cr, head + Point{2, 3.6}, head + Point{6.2, 3}, 1.2, 0, 1.2);
    if (!ant.carrying)
        Arms(cr, ant, shoulder, outline);
}

// Five ants the width of the box, each a little out of step with the next.
void AntLine(const Cell& cell, bool carrying) {
    for (int i = 0; i < 5; ++i) {
        const Ant ant{{kBoxLeft + 16 + i * (kBoxRight - kBoxLeft - 32) / 4.0, kAntGround},
                      cell.Loop() + i / 3.0,
                      carrying};
        DrawAnt(cell.cr, ant, 2);
    }
}

void CarryingAnts(const Cell& cell) {
    AntLine(cell, true);
}
void MarchingAnts(const Cell& cell) {
    AntLine(cell, false);
}

}  // namespace

int main(int argc, char** argv) {
    return kit::RunGroup(argc, argv, {},
                         {{kit::IntroPicture("wishbox"), WishingBox},
                          {kit::IntroPicture("ants"), CarryingAnts},
                          {kit::IntroPicture("ants_2"), MarchingAnts},
                          {kit::IntroPicture("pres"), Presents},
                          {kit::IntroPicture("svart"), kit::Black},
                          {kit::IntroPicture("svart2"), kit::Black}});
}
