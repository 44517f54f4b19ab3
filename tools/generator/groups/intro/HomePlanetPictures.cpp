// Kobi's peaceful home planet before the eruption: Kobi, a pink jelly and a
// lavender calf at play, and the villain already peeking out of a bush.
#include <iterator>

#include "tools/generator/groups/hero/Kobi.h"
#include "tools/generator/groups/story/Folk.h"
#include "tools/generator/groups/story/Landscape.h"
#include "tools/generator/groups/story/StoryTones.h"
#include "tools/generator/groups/story/Villain.h"
#include "tools/generator/groups/story/Volcano.h"
#include "tools/generator/kit/Paint.h"
#include "tools/generator/kit/Scatter.h"
#include "tools/generator/kit/Shapes.h"
#include "tools/generator/kit/Sheet.h"

namespace {

using kit::Cell;
using kit::Point;
namespace tones = story::tones;

// The game shows rows 256 to 768 of the home planet at first and zooms in
// toward a point a little above the middle, so the sky above 256 stays hidden.
constexpr double kFirstShownRow = 256;

// A few birds gliding past the volcano, each two curved wing strokes.
void Birds(cairo_t* cr) {
    for (const Point at : {Point{330, 384}, Point{368, 362}, Point{396, 396}}) {
        cairo_move_to(cr, at.x - 12, at.y - 4);
        cairo_curve_to(cr, at.x - 8, at.y - 9, at.x - 3, at.y - 7, at.x, at.y);
        cairo_curve_to(cr, at.x + 3, at.y - 7, at.x + 8, at.y - 9, at.x + 12, at.y - 4);
        kit::StrokePath(cr, kit::kOutline, 3);
    }
}

void DaySky(const Cell& cell) {
    cairo_t* cr = cell.cr;
    kit::SetSource(cr, tones::kDaySky);
    cairo_paint(cr);
    cairo_rectangle(cr, 0, 0, cell.width, kFirstShownRow - 60);
    kit::SetSource(cr, tones::kDaySkyHigh);
    cairo_fill(cr);
    kit::Glow(cr, {150, 340}, 110, tones::kSun.highlight, 0.6);
    kit::Circle(cr, {150, 340}, 42);
    kit::PaintGlowing(cr, tones::kSun, 3);
    story::Cloud(cr, {330, 300}, 80, tones::kCloud, 3);
    story::Cloud(cr, {840, 340}, 100, tones::kCloud, 3, 0.4);
    story::Cloud(cr, {660, 420}, 42, tones::kCloud, 3, 0.7);
    Birds(cr);
}

void Trees(cairo_t* cr, const story::Ridge& ridge) {
    static constexpr double kAt[] = {70, 160, 235, 800, 880, 975};
    for (size_t i = 0; i < std::size(kAt); ++i) {
        const double x = kAt[i];
        story::Tree(cr, {x, story::RidgeHeight(ridge, x) + 12}, 80 + 26 * (i % 3), 0,
                    tones::kLeaves, 3);
    }
}

void Flowers(cairo_t* cr, const story::Ridge& ridge) {
    static constexpr kit::Tone kPetals[] = {tones::kPetal, kit::tones::kGold, kit::tones::kSteam};
    for (int i = 0; i < 26; ++i) {
        const double x = kit::ScatterIn(i, 5, 20, 1004);
        const double y = story::RidgeHeight(ridge, x) + kit::ScatterIn(i, 6, 14, 90);
        story::Flower(cr, {x, y}, kit::ScatterIn(i, 7, 4, 7), kPetals[i % 3], 1.5);
    }
}

// Kobi hops for joy on the hill in front, eyes shut with a big smile.
void Kobi(cairo_t* cr, Point ground) {
    kit::Ellipse(cr, ground + Point{4, 2}, 30, 6);
    kit::PaintFlat(cr, tones::kGrass.shadow, 0, 0.6);
    hero::KobiPose pose;
    pose.smile = 1.6;
    pose.mouthOpen = 4;
    pose.eyeOpen = 0;
    pose.lift = 7;
    pose.tuck = 0.35;
    pose.ears = -0.15;
    pose.tail = 0.5;
    pose.arm = 0.8;
    kit::PlaceRig(cr, {0, 0}, ground, 1.8, false, [&] { hero::DrawKobi(cr, {0, 0}, pose, 3); });
}

// Kobi's friends, the creatures the poison will change: a jelly bouncing
// beside him and a calf trotting up, both happy.
void Friends(cairo_t* cr, const story::Ridge& ground) {
    slime::SlimePose jelly{kit::tones::kBounce};
    jelly.squash = 1.08;
    jelly.lift = 6;
    jelly.look = {-0.8, -0.2};
    jelly.smile = 1.5;
    jelly.mouthOpen = 3;
    story::Jelly(cr, {490, story::RidgeHeight(ground, 490) + 14}, 76, true, jelly, 3);
    beast::BeastPose calf;
    calf.tame = 1;
    calf.stride = 0.3;
    calf.swing = 0.35;
    calf.tail = 0.5;
    calf.look = {0.8, 0};
    story::Calf(cr, {170, story::RidgeHeight(ground, 170) + 16}, 150, false, calf, 3);
}

// The villain's hooded head above a bush, grinning: the giggle the game plays
// here is his.
void PeekingVillain(cairo_t* cr, Point bush) {
    story::VillainPose pose;
    pose.look = {-0.9, 0.2};
    story::DrawVillainHead(cr, bush + Point{10, -40}, 1.05, pose, 2.5);
    kit::Bumpy(cr, bush, 62, 36, 8, 0.12, 0.3);
    kit::PaintShape(cr, tones::kLeaves, 3);
}

void HomePlanet(const Cell& cell) {
    cairo_t* cr = cell.cr;
    DaySky(cell);
    const story::Ridge far{0, 1024, 470, 22, 3, 4};
    story::Hills(cr, far, cell.height, tones::kFarGrass, 3);
    const story::Volcano volcano{.crater = {560, 330},
                                 .mouth = 67,
                                 .foot = 565,
                                 .spread = 0.7,
                                 .asleep = true,
                                 .rock = tones::kSunlitRock};
    story::SmokeColumn(cr, volcano.crater + Point{0, -12}, 140, 22, 16, kit::tones::kSmoke, 2.5);
    story::DrawVolcano(cr, volcano, 4);
    const story::Ridge middle{0, 1024, 575, 18, 2, 9};
    story::Hills(cr, middle, cell.height, tones::kGrass, 3);
    Trees(cr, middle);
    const story::Ridge front{0, 1024, 655, 20, 2, 12};
    story::Hills(cr, front, cell.height, kit::MixTone(tones::kGrass, tones::kLeaves, 0.35), 3);
    Flowers(cr, front);
    PeekingVillain(cr, {770, story::RidgeHeight(front, 770) + 8});
    Friends(cr, front);
    Kobi(cr, {360, story::RidgeHeight(front, 360) + 10});
}

}  // namespace

int main(int argc, char** argv) {
    return kit::RunGroup(argc, argv, {}, {{kit::IntroPicture("innan_utbrottet"), HomePlanet}});
}
