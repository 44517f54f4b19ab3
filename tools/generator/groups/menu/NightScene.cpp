// The menu's background: Kobi on a hill under the night sky of his home
// planet, the pistol held out toward the items. The items lie over the sky
// at the right, where only faint stars are.
#include <cmath>
#include <vector>

#include "tools/generator/groups/hero/Kobi.h"
#include "tools/generator/groups/menu/MenuArt.h"
#include "tools/generator/groups/story/Landscape.h"
#include "tools/generator/groups/story/Space.h"
#include "tools/generator/groups/story/StoryTones.h"
#include "tools/generator/groups/story/Volcano.h"
#include "tools/generator/kit/Motion.h"
#include "tools/generator/kit/Paint.h"
#include "tools/generator/kit/Scatter.h"
#include "tools/generator/kit/Shapes.h"

namespace menu {

using kit::Point;
namespace tones = story::tones;

namespace {

// Where the items lie in this picture: screen x 700 to 956, y 200 to 444.
constexpr kit::Rect kItems{680, 56, 300, 276};
constexpr double kKobiScale = 5;
constexpr Point kKobiGround{95, 392};

// A darker sky overhead, its edge waving gently above the items.
void Sky(cairo_t* cr, double width) {
    kit::SetSource(cr, tones::kNightSky);
    cairo_paint(cr);
    std::vector<Point> edge;
    for (int i = 0; i <= 8; ++i)
        edge.push_back({width * i / 8, 40 + 10 * kit::Wave(i / 8.0 * 1.5)});
    kit::SmoothOpen(cr, edge);
    cairo_line_to(cr, width, 0);
    cairo_line_to(cr, 0, 0);
    cairo_close_path(cr);
    kit::SetSource(cr, tones::kNightSkyHigh);
    cairo_fill(cr);
    story::Starfield(cr, {0, 0, width, 420}, 41, {260, 2.2, 0.06, kItems});
}

void Moon(cairo_t* cr, Point at, double radius) {
    kit::Circle(cr, at, radius + 14);
    kit::PaintFlat(cr, tones::kMoon.highlight, 0, 0.08);
    kit::Circle(cr, at, radius + 6);
    kit::PaintFlat(cr, tones::kMoon.highlight, 0, 0.1);
    kit::Circle(cr, at, radius);
    kit::PaintShape(cr, tones::kMoon, 3, kit::Shading{0.2, 0.08});
    for (const Point crater : {Point{-14, -8}, Point{10, 12}, Point{16, -16}}) {
        kit::Circle(cr, at + crater, radius * 0.16);
        kit::PaintFlat(cr, tones::kMoon.shadow, 0);
    }
}

void Land(cairo_t* cr, double width, double height) {
    const story::Ridge mountains{0, width, 385, 28, 4, 3};
    story::Hills(cr, mountains, height, tones::kFarHills, 3);
    story::DrawVolcano(cr,
                       {.crater = {870, 328},
                        .mouth = 36,
                        .foot = 432,
                        .spread = 0.84,
                        .asleep = true,
                        .rock = tones::kFarHills},
                       3);
    const story::Ridge hills{0, width, 455, 16, 3, 8};
    story::Hills(cr, hills, height, tones::kNightHill, 3);
    const kit::Tone leaves = kit::MixTone(tones::kNightHill, tones::kLeaves, 0.25);
    for (const double x : {440.0, 520.0, 655.0, 960.0}) {
        story::Tree(cr, {x, story::RidgeHeight(hills, x) + 10}, 70 + std::fmod(x, 40), 0, leaves,
                    3);
    }
    // Kobi's hill.
    kit::Ellipse(cr, {100, 525}, 330, 135);
    kit::PaintShape(cr, kit::MixTone(tones::kNightHill, tones::kGrass, 0.3), 3,
                    kit::Shading{0.05, 0.03});
}

void Fireflies(cairo_t* cr) {
    for (int i = 0; i < 9; ++i) {
        const Point at{kit::ScatterIn(i, 61, 320, 660), kit::ScatterIn(i, 62, 350, 480)};
        kit::Glow(cr, at, 9, kit::tones::kShot.base, 0.5);
        kit::Circle(cr, at, 2);
        kit::PaintFlat(cr, kit::tones::kShot.highlight, 0);
    }
}

// Where the pistol's paw sits halfway through the pistol's turn; the arm
// ends there, thinner than the paw, so it stays hidden under it whichever
// item the pistol points at.
Point ArmEnd() {
    const double midTurn = -0.075;
    return kPistolOnScreen - kBackgroundOrigin + kit::Rotated(kPistolPaw - kPistolPivot, midTurn);
}

// Kobi from the side, looking toward the items, his front arm held out to
// the pistol the game draws over it.
void Kobi(cairo_t* cr) {
    hero::KobiPose pose;
    pose.look = {0.9, -0.35};
    pose.smile = 0.5;
    pose.lean = 0.03;
    pose.tail = 0.25;
    pose.ears = 0.1;
    kit::PlaceRig(cr, {0, 0}, kKobiGround, kKobiScale, false, [&] {
        hero::DrawKobi(cr, {0, 0}, pose, 4);
    });
    const Point shoulder = kKobiGround + Point{6, -21} * kKobiScale;
    kit::Taper(cr, shoulder, ArmEnd(), 4.2 * kKobiScale, kPistolPawRadius - 8);
    kit::PaintShape(cr, kit::tones::kFur, 4);
}

}  // namespace

void NightScene(const kit::Cell& cell) {
    cairo_t* cr = cell.cr;
    const double w = cell.width, h = cell.height;
    Sky(cr, w);
    Moon(cr, {530, 105}, 44);
    Land(cr, w, h);
    Fireflies(cr);
    Kobi(cr);
}

}  // namespace menu
