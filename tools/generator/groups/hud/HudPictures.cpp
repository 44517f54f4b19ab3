// The HUD: the carved border, Kobi's portrait in its gold ring, the pulsing
// hearts (the HUD's in their hollows, and the pickup's), and the game-over
// and win pictures laid over the world, each with its scene: Kobi fallen,
// Kobi at the level's own shrine.
#include <cmath>
#include <string>

#include "tools/generator/groups/hero/Kobi.h"
#include "tools/generator/groups/hud/Portrait.h"
#include "tools/generator/kit/Lettering.h"
#include "tools/generator/kit/Motion.h"
#include "tools/generator/kit/Paint.h"
#include "tools/generator/kit/Shapes.h"
#include "tools/generator/kit/Sheet.h"
#include "tools/levels/tiles/Palette.h"
#include "tools/levels/tiles/ShrinePicture.h"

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

// The game shows the first frame.
void Portrait(const Cell& cell) {
    hud::DrawPortrait(cell.cr, cell.width, cell.Loop());
}

// The band laid over the world: a scene at its left, big lettering with
// "press space" beneath to its right; above and below it the world shows.
constexpr double kBandHalfHeight = 150;
constexpr Point kSceneGround{200, 372};
constexpr double kSceneScale = 2.1;
constexpr double kLetteringMiddle = 650;

void Band(const Cell& cell) {
    cairo_t* cr = cell.cr;
    const double middle = cell.height / 2.0;
    cairo_rectangle(cr, 0, middle - kBandHalfHeight, cell.width, 2 * kBandHalfHeight);
    kit::SetSource(cr, kit::kOutline, 0.72);
    cairo_fill(cr);
    for (const double y : {middle - kBandHalfHeight, middle + kBandHalfHeight}) {
        cairo_move_to(cr, 0, y);
        cairo_line_to(cr, cell.width, y);
        kit::StrokePath(cr, tones::kGold.base, 3, 0.8);
    }
}

void Title(const Cell& cell, const std::string& title, const kit::Tone& tone) {
    cairo_t* cr = cell.cr;
    const double middle = cell.height / 2.0;
    kit::Lettering(cr, title, {kLetteringMiddle, middle - 28}, {110, tone, 4, 7, true});
    kit::Lettering(cr, "press space", {kLetteringMiddle, middle + 82},
                   {40, {kit::kWhite, kit::Hex(0xc8c4d8), kit::kWhite}, 2, 3, true});
}

// A ledge of the first level's earth with its grass, for the scene to stand on.
void Ledge(cairo_t* cr, double left, double right) {
    const Palette& forest = PaletteFor(Theme::Forest);
    kit::RoundedRect(cr, {left, kSceneGround.y, right - left, 28}, 10);
    kit::PaintShape(cr, forest.ground, 3);
    kit::RoundedRect(cr, {left, kSceneGround.y, right - left, 11}, 5);
    kit::PaintShape(cr, forest.edge, 3);
}

void DrawKobiBig(cairo_t* cr, Point ground, const hero::KobiPose& pose) {
    cairo_save(cr);
    cairo_translate(cr, ground.x, ground.y);
    cairo_scale(cr, kSceneScale, kSceneScale);
    hero::DrawKobi(cr, {0, 0}, pose, 3 / kSceneScale);
    cairo_restore(cr);
}

void Sparkles(cairo_t* cr, Point centre, double radius, int count) {
    for (int i = 0; i < count; ++i) {
        const double a = kit::kTau * (i + 0.3) / count;
        const Point at = centre + Point{std::cos(a) * radius, std::sin(a) * radius * 0.7};
        kit::Star(cr, at, 4, 9 - 2 * (i % 2), 3, a);
        kit::PaintGlowing(cr, kit::tones::kSpark, 1.5);
    }
}

// Kobi has reached the shrine: he cheers on its steps, the portal glowing
// behind him.
void WinScene(const Cell& cell) {
    cairo_t* cr = cell.cr;
    Ledge(cr, 40, 380);
    constexpr double kShrineScale = 1.55;
    cairo_save(cr);
    cairo_translate(cr, kSceneGround.x - 80 * kShrineScale, kSceneGround.y - 126 * kShrineScale);
    cairo_scale(cr, kShrineScale, kShrineScale);
    PaintShrine(cr, PaletteFor(Theme::Forest), 0, 1);
    cairo_restore(cr);
    Sparkles(cr, kSceneGround + Point{0, -110}, 120, 8);
    hero::KobiPose pose;
    pose.lift = 6;
    pose.squash = 1.06;
    pose.smile = 1.6;
    pose.mouthOpen = 5;
    pose.eyes = kit::EyeLook::Squeezed;
    pose.ears = -0.15;
    pose.tail = 0.5;
    pose.arm = 2.5;
    pose.armReach = 13;
    DrawKobiBig(cr, kSceneGround + Point{0, -12}, pose);
}

// Kobi has fallen: flat on his back on the ledge, dazed, stars about his head.
void GameOverScene(const Cell& cell) {
    cairo_t* cr = cell.cr;
    Ledge(cr, 40, 380);
    hero::KobiPose pose;
    pose.spin = -kit::kTau / 4;
    pose.lift = -4;
    pose.tail = 0.8;
    pose.eyes = kit::EyeLook::Dazed;
    pose.smile = -0.6;
    pose.ears = 0.3;
    pose.tuck = 0.3;
    DrawKobiBig(cr, kSceneGround + Point{10, 0}, pose);
    for (int i = 0; i < 3; ++i) {
        const double a = kit::kTau * i / 3 + 0.4;
        const Point at = kSceneGround + Point{-80 + std::cos(a) * 40, -80 + std::sin(a) * 12};
        kit::Star(cr, at, 5, 9, 4, a);
        kit::PaintShape(cr, tones::kGold, 2);
    }
}

void GameOver(const Cell& cell) {
    Band(cell);
    GameOverScene(cell);
    Title(cell, "GAME OVER", tones::kHeart);
}
void WinScreen(const Cell& cell) {
    Band(cell);
    WinScene(cell);
    Title(cell, "You win!", tones::kGold);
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
