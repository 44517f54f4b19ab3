// The two flights through space: the villain's ship crossing toward Kobi's
// home planet, the planet's caption, and Kobi's own ship leaving the erupted
// planet behind.
#include <cmath>

#include "tools/generator/groups/hero/Kobi.h"
#include "tools/generator/groups/story/Space.h"
#include "tools/generator/groups/story/Spaceship.h"
#include "tools/generator/groups/story/StoryTones.h"
#include "tools/generator/groups/story/Villain.h"
#include "tools/generator/groups/story/Volcano.h"
#include "tools/generator/kit/Lettering.h"
#include "tools/generator/kit/Paint.h"
#include "tools/generator/kit/Shapes.h"
#include "tools/generator/kit/Sheet.h"

namespace {

using kit::Cell;
using kit::Point;
namespace tones = story::tones;

// Both ships climb along their path: the game moves them two pixels right
// for every one up.
const double kClimb = -std::atan2(1.0, 2.0);

// The first flight's frame is drawn 1.2 times larger and moved so that a ship
// here crosses the view between the bars from its lower-left corner to its
// upper-right one.
constexpr Point kVillainShip{512, 327};
// The second flight's frame, drawn at 0.75, drifts so that a ship here
// stays near the middle of the screen.
constexpr Point kKobiShip{707, 300};
// Kobi's home planet, where the first view of space zooms in.
constexpr Point kHomePlanet{680, 470};

void Space(const Cell& cell, int seed) {
    cairo_t* cr = cell.cr;
    kit::SetSource(cr, tones::kSpace);
    cairo_paint(cr);
    story::Nebula(cr, {260, 300}, 300, 170, kit::Hex(0x8a4ad0), seed);
    story::Nebula(cr, {820, 230}, 260, 150, kit::Hex(0x2ab4c8), seed + 10);
    story::Starfield(cr, {0, 0, double(cell.width), double(cell.height)}, seed,
                     {420, 2.2, 0.05, {}});
}

// A small volcano in the middle of the main continent, seen from space.
void HomeSurface(cairo_t* cr) {
    const Point crater = story::kMainland + Point{0, -0.08};
    story::DrawVolcano(cr,
                       {.crater = crater,
                        .mouth = 0.036,
                        .foot = crater.y + 0.14,
                        .spread = 0.63,
                        .asleep = true,
                        .rock = tones::kSunlitRock},
                       1.5);
}

story::PlanetStyle HomePlanetStyle() {
    return {.sea = tones::kSea,
            .land = tones::kGrass,
            .air = kit::Hex(0xa8e0ff),
            .seed = 7,
            .clouds = 0.75,
            .surface = HomeSurface};
}

void FirstSpace(const Cell& cell) {
    Space(cell, 11);
    const story::PlanetStyle moon{.sea = kit::tones::kStone,
                                  .land = kit::tones::kStone,
                                  .air = kit::Hex(0xd0d0e0),
                                  .continents = 0,
                                  .clouds = 0,
                                  .surface = {}};
    story::Planet(cell.cr, {300, 240}, 40, moon, 3);
    story::Planet(cell.cr, kHomePlanet, 150, HomePlanetStyle(), 4);
}

void VillainPilot(cairo_t* cr) {
    story::VillainPose pose;
    pose.look = {0.8, -0.2};
    story::DrawVillainHead(cr, {-0.05, 0.3}, 0.042, pose, 1.5);
}

void VillainShip(const Cell& cell) {
    const story::ShipStyle style{tones::kVillainHull, tones::kCloak, 1, VillainPilot};
    story::Spaceship(cell.cr, kVillainShip, 240, kClimb, style, cell.index == 0 ? 0.55 : 1, 3.5);
}

void KobiPilot(cairo_t* cr) {
    hero::KobiPose pose;
    pose.smile = -0.7;
    pose.look = {0.7, 0.3};
    pose.ears = 0.5;
    // His face in the middle of the window.
    kit::PlaceRig(cr, {7, -44}, {0, 0}, 0.045, false, [&] {
        hero::DrawKobi(cr, {0, 0}, pose, 1.5);
    });
}

void KobiShip(const Cell& cell) {
    const story::ShipStyle style{tones::kKobiHull, kit::tones::kFur, 0, KobiPilot};
    story::Spaceship(cell.cr, kKobiShip, 380, kClimb, style, cell.index == 0 ? 0.6 : 1, 4);
}

// The erupted home planet falls behind, dark and smouldering; ahead lies
// the green world Kobi will land on.
void EruptedSurface(cairo_t* cr) {
    for (const Point at : {Point{-0.3, -0.2}, Point{0.25, 0.1}, Point{-0.05, 0.45}}) {
        kit::Glow(cr, at, 0.3, tones::kLava.base, 0.8);
        kit::Circle(cr, at, 0.08);
        kit::PaintGlowing(cr, tones::kLava, 1);
    }
}

void SecondSpace(const Cell& cell) {
    Space(cell, 23);
    const story::PlanetStyle erupted{.sea = kit::MakeTone(0x4a3458, 0x2e2040, 0x6a5080),
                                     .land = kit::MakeTone(0x5a4a4e, 0x3c3036, 0x7a6a6a),
                                     .air = kit::Hex(0xff9a5a),
                                     .seed = 7,
                                     .clouds = 0,
                                     .surface = EruptedSurface};
    story::Planet(cell.cr, {170, 520}, 80, erupted, 3);
    const story::PlanetStyle ahead{.sea = kit::MakeTone(0x2e8a8a, 0x1e6262, 0x5ab4b0),
                                   .land = tones::kLeaves,
                                   .air = kit::Hex(0xb4f0c8),
                                   .continents = 6,
                                   .seed = 31,
                                   .clouds = 0.5,
                                   .surface = {}};
    story::Planet(cell.cr, {930, 230}, 120, ahead, 4);
}

// The caption that names the planet while the first ship passes.
void PlanetCaption(const Cell& cell) {
    cairo_t* cr = cell.cr;
    const double middle = cell.height / 2.0;
    story::Planet(cr, {34, middle}, 22, HomePlanetStyle(), 2.5);
    kit::Lettering(cr, "Kobi's home planet", {282, middle}, {38, tones::kCaption, 3, 3});
}

}  // namespace

int main(int argc, char** argv) {
    return kit::RunGroup(argc, argv, {},
                         {{kit::IntroPicture("rymd_1"), FirstSpace},
                          {kit::IntroPicture("rymdskepp_1"), VillainShip},
                          {kit::IntroPicture("rymd_2"), SecondSpace},
                          {kit::IntroPicture("rymdskepp_2"), KobiShip},
                          {kit::IntroPicture("planet"), PlanetCaption}});
}
