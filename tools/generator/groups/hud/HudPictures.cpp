// The HUD: the carved border, Kobi's portrait in its gold ring, the pulsing
// hearts (the HUD's in their hollows, and the pickup's), and the game-over
// and win pictures laid over the world.
#include <cmath>
#include <string>

#include "tools/generator/groups/hero/Kobi.h"
#include "tools/generator/kit/Lettering.h"
#include "tools/generator/kit/Motion.h"
#include "tools/generator/kit/Paint.h"
#include "tools/generator/kit/Shapes.h"
#include "tools/generator/kit/Sheet.h"

namespace {

using kit::Cell;
using kit::Point;
using kit::Rect;
namespace tones = kit::tones;

// Where the game puts the first heart, and how far apart the hearts stand.
constexpr double kHeartSpacing = 36;
constexpr int kMostHearts = 7;
constexpr double kHeartsLeft = 138, kHeartFrame = 64;

// A heartbeat per loop: a strong beat and a softer echo.
double Beat(double t) {
    return kit::Bump(kit::Segment(t, 0, 0.16)) + 0.55 * kit::Bump(kit::Segment(t, 0.2, 0.34));
}

void PulsingHeart(const Cell& cell, double width, double outline) {
    cairo_t* cr = cell.cr;
    const Point c{cell.width / 2.0, cell.height / 2.0 + 0.5};
    const double w = width * (1 + 0.1 * Beat(cell.Loop()));
    kit::Heart(cr, c, w);
    kit::PaintShape(cr, tones::kHeart, outline, kit::Shading{0.2, 0.1});
    kit::Ellipse(cr, c + Point{-w * 0.22, -w * 0.2}, w * 0.09, w * 0.12);
    kit::PaintFlat(cr, kit::kWhite, 0, 0.9);
}

// A round hollow cut into the panel, its lower lip lit.
void Socket(cairo_t* cr, Point centre, double radius) {
    kit::Circle(cr, centre, radius);
    kit::PaintFlat(cr, tones::kCarving.shadow, 0);
    cairo_save(cr);
    kit::Circle(cr, centre, radius);
    cairo_clip(cr);
    kit::Circle(cr, centre + Point{0, -2.5}, radius);
    kit::StrokePath(cr, kit::kOutline, 5, 0.7);
    cairo_restore(cr);
    kit::Circle(cr, centre + Point{0, 0.8}, radius);
    kit::StrokePath(cr, tones::kCarving.highlight, 1.5, 0.8);
}

// The pickup fills its 32-pixel frame, drawn as the HUD's hearts are, with
// a soft glow that marks it as something to take.
void HeartPickup(const Cell& cell) {
    kit::Glow(cell.cr, {16, 16.5}, 16, tones::kHeart.highlight, 0.35 + 0.2 * Beat(cell.Loop()));
    PulsingHeart(cell, 25, 2);
}
// The HUD's hearts stand 36 pixels apart in 64-pixel frames; each sits in a
// hollow of its own, so that the row of hearts is a groove as long as the
// hearts there are, and no empty groove is left where none are.
void HudHeart(const Cell& cell) {
    Socket(cell.cr, {cell.width / 2.0, cell.height / 2.0 + 0.5}, kHeartSpacing / 2);
    PulsingHeart(cell, kHeartSpacing - 4, 2.5);
}

void Rivet(cairo_t* cr, Point at) {
    kit::Circle(cr, at, 4);
    kit::PaintShape(cr, tones::kGold, 1.5);
}

// A carved panel, finished on its own: the game draws it at the top of the
// screen, where the portrait and the hearts lie over its plain left part,
// and again at the bottom, where nothing does. The title stands on a plaque
// to the right of the longest row of hearts.
void Border(const Cell& cell) {
    cairo_t* cr = cell.cr;
    const Rect panel{0, 0, double(cell.width), double(cell.height)};
    kit::RoundedRect(cr, panel, 0);
    kit::PaintShape(cr, tones::kCarving, 0, kit::Shading{0.06, 0.04});
    // Grain: long, faint carved lines along the panel.
    for (const double y : {34.0, 50.0, 78.0, 94.0}) {
        cairo_move_to(cr, 14, y);
        for (double x = 14; x <= panel.width - 14; x += 16)
            cairo_line_to(cr, x, y + 1.5 * std::sin(x / 90 + y));
        kit::StrokePath(cr, tones::kCarving.highlight, 1, 0.22);
    }
    kit::RoundedRect(cr, {6, 6, panel.width - 12, panel.height - 12}, 14);
    kit::StrokePath(cr, tones::kCarving.highlight, 2);
    kit::RoundedRect(cr, {8, 8, panel.width - 16, panel.height - 16}, 12);
    kit::StrokePath(cr, kit::kOutline, 2);
    for (double x = 32; x < panel.width - 10; x += 64) {
        Rivet(cr, {x, 16});
        Rivet(cr, {x, panel.height - 16});
    }
    const double heartsRight = kHeartsLeft + kHeartSpacing * (kMostHearts - 1) + kHeartFrame;
    const Rect plaque{heartsRight + 28, 28, panel.width - heartsRight - 56, panel.height - 56};
    kit::RoundedRect(cr, plaque, plaque.height / 2);
    kit::PaintShape(cr, tones::kCarving, 3, kit::Shading{0.2, 0.12});
    kit::RoundedRect(cr, {plaque.x + 5, plaque.y + 5, plaque.width - 10, plaque.height - 10},
                     plaque.height / 2 - 5);
    kit::StrokePath(cr, tones::kGold.base, 2, 0.85);
    kit::Lettering(cr, "The Rozevurivi of Kobi", {plaque.x + plaque.width / 2, 64},
                   {38, tones::kGold, 3, 3});
}

// Kobi's face in a round frame; he blinks and smiles during the loop, and
// the game shows the first frame.
void Portrait(const Cell& cell) {
    cairo_t* cr = cell.cr;
    const double t = cell.Loop();
    const Point c{cell.width / 2.0, cell.height / 2.0};
    const double r = cell.width / 2.0 - 6;
    kit::Circle(cr, c, r);
    cairo_path_t* window = cairo_copy_path(cr);
    kit::PaintShape(cr, {kit::Hex(0x2a2a5a), kit::Hex(0x1c1c40), kit::Hex(0x3c3c78)}, 0);
    cairo_save(cr);
    cairo_append_path(cr, window);
    cairo_clip(cr);
    cairo_translate(cr, c.x, c.y + 10);
    cairo_scale(cr, 1.75, 1.75);
    hero::KobiPose pose;
    pose.eyeOpen = kit::BlinkOpenness(t, 0.5, 0.25);
    pose.smile = 1 + 0.5 * kit::Bump(kit::Segment(t, 0.6, 1));
    pose.look = {0.2, 0.1};
    hero::DrawKobi(cr, {-8, 38}, pose, 3);
    cairo_restore(cr);
    cairo_path_destroy(window);
    kit::Circle(cr, c, r + 1);
    kit::StrokePath(cr, kit::kOutline, 9);
    kit::Circle(cr, c, r + 1);
    kit::StrokePath(cr, tones::kGold.base, 5);
    kit::Circle(cr, c, r - 0.5);
    kit::StrokePath(cr, tones::kGold.highlight, 1.5);
}

// Big lettering with "press space" beneath, on a translucent band across the
// middle of the world; the rest is left clear.
void Banner(const Cell& cell, const std::string& title, const kit::Tone& tone) {
    cairo_t* cr = cell.cr;
    const double middle = cell.height / 2.0;
    cairo_rectangle(cr, 0, middle - 110, cell.width, 220);
    kit::SetSource(cr, kit::kOutline, 0.62);
    cairo_fill(cr);
    for (const double y : {middle - 110, middle + 110}) {
        cairo_move_to(cr, 0, y);
        cairo_line_to(cr, cell.width, y);
        kit::StrokePath(cr, tones::kGold.base, 3, 0.8);
    }
    kit::Lettering(cr, title, {cell.width / 2.0, middle - 22}, {118, tone, 7, 7});
    kit::Lettering(cr, "press space", {cell.width / 2.0, middle + 68},
                   {34, {kit::kWhite, kit::Hex(0xc8c4d8), kit::kWhite}, 3, 3});
}

void GameOver(const Cell& cell) {
    Banner(cell, "GAME OVER", tones::kHeart);
}
void WinScreen(const Cell& cell) {
    Banner(cell, "YOU WIN!", tones::kGold);
}

}  // namespace

int main(int argc, char** argv) {
    return kit::RunGroup(argc, argv, {{54, HeartPickup}},
                         {{manifest::kBorder, Border},
                          {manifest::kHudHead, Portrait},
                          {manifest::kHudHeart, HudHeart},
                          {manifest::kGameOver, GameOver},
                          {manifest::kWinScreen, WinScreen}});
}
