// The intro's transformations: two creatures of Kobi's world, caught by the
// poison, turn into the game's monsters in three steps each. The game lays
// the steps over one another and fades the top one out to show the next, so
// the three share their background and the creature's place.
#include "tools/generator/groups/story/Folk.h"
#include "tools/generator/groups/story/Landscape.h"
#include "tools/generator/groups/story/Space.h"
#include "tools/generator/groups/story/StoryTones.h"
#include "tools/generator/groups/story/Volcano.h"
#include "tools/generator/kit/Motion.h"
#include "tools/generator/kit/Paint.h"
#include "tools/generator/kit/Shapes.h"
#include "tools/generator/kit/Sheet.h"

namespace {

using kit::Cell;
using kit::Point;
namespace tones = story::tones;

constexpr double kOutline = 5;
constexpr Point kFeet{512, 450};

// Night over the meadow, the volcano erupting far away.
void Backdrop(cairo_t* cr) {
    const story::Volcano volcano{{170, 250}, 34, 380, 0.9, 1};
    kit::SetSource(cr, tones::kNightSky);
    cairo_paint(cr);
    story::Starfield(cr, {0, 0, 1024, 300}, 71, {100, 3, 0.2, {}});
    story::CraterGlow(cr, volcano, 130);
    story::SmokeColumn(cr, volcano.crater + Point{0, -20}, 150, 40, 90, tones::kPoisonSmoke,
                       kOutline * 0.8);
    story::DrawVolcano(cr, volcano, kOutline * 0.8);
    story::Hills(cr, {0, 1024, 358, 11, 3, 72}, 450, tones::kFarHills, kOutline * 0.8);
    story::Meadow(cr, {0, 1024, 389, 4, 3, 73}, 540, tones::kMeadow, kOutline * 0.8);
    story::Tree(cr, {880, 400}, 170, 0.03, tones::kNightLeaves, kOutline);
}

// Drops of poison falling on the creature, before it changes.
void PoisonRain(cairo_t* cr, Point over) {
    static constexpr Point kDrops[] = {{-120, -60}, {-40, -120}, {60, -90}, {140, -150}, {10, -30}};
    for (const Point& d : kDrops) {
        const Point at = over + d;
        kit::Teardrop(cr, at, 10, at + Point{0, -26});
        kit::PaintShape(cr, kit::tones::kPoison, kOutline * 0.7);
    }
}

// The three steps: 0 the creature as it was, 1 halfway, 2 the monster;
// the magic swirls round it most while it changes.
constexpr double kSwirl[] = {0, 1, 0.4};

// Pink to green through the poison's violet, not through a muddy mix.
kit::Tone JellyTone(int step) {
    static constexpr kit::Tone kChanging = kit::MakeTone(0xb45ad2, 0x7a3c98, 0xe0a0f0);
    static constexpr kit::Tone kTones[] = {kit::tones::kBounce, kChanging, kit::tones::kPoison};
    return kTones[step];
}

slime::SlimePose JellyAt(int step) {
    slime::SlimePose pose{JellyTone(step)};
    pose.bubbles = 0.3 + 0.2 * step;
    if (step == 0) {
        pose.look = {0.1, -0.9};
        pose.sparkle = 0.7;
    } else if (step == 1) {
        pose.eyes = kit::EyeLook::Dazed;
        pose.squash = 1.12;
        pose.smile = -1;
        pose.mouthOpen = 3;
    } else {
        // Lidded eyes over an open grin: the poison slime's mischief.
        pose.eyeOpen = 0.7;
        pose.look = {0.6, 0.2};
        pose.mouthOpen = 2.5;
    }
    return pose;
}

beast::BeastPose CalfAt(int step) {
    beast::BeastPose pose;
    pose.tame = 1 - step / 2.0;
    if (step == 0) {
        pose.look = {0.1, -0.9};
    } else if (step == 1) {
        pose.eyes = kit::EyeLook::Squeezed;
        pose.squash = 1.06;
        pose.mouthOpen = 4;
        pose.headTurn = -0.12;
    } else {
        pose.pitch = 0.1;
        pose.tail = 0.7;
        pose.mouthOpen = 3;
        pose.look = {0.9, 0.3};
    }
    return pose;
}

void JellyChanging(const Cell& cell, int step) {
    Backdrop(cell.cr);
    story::Swirl(cell.cr, kFeet + Point{0, -80}, 230, kSwirl[step], kOutline * 0.6);
    story::Jelly(cell.cr, kFeet, 300, false, JellyAt(step), kOutline);
    if (step == 0)
        PoisonRain(cell.cr, kFeet + Point{0, -190});
}

void CalfChanging(const Cell& cell, int step) {
    Backdrop(cell.cr);
    story::Swirl(cell.cr, kFeet + Point{0, -120}, 250, kSwirl[step], kOutline * 0.6);
    story::Calf(cell.cr, kFeet + Point{-30, 0}, 260, false, CalfAt(step), kOutline);
    if (step == 0)
        PoisonRain(cell.cr, kFeet + Point{40, -230});
}

}  // namespace

int main(int argc, char** argv) {
    const auto jelly = [](int step) { return [step](const Cell& c) { JellyChanging(c, step); }; };
    const auto calf = [](int step) { return [step](const Cell& c) { CalfChanging(c, step); }; };
    return kit::RunGroup(argc, argv, {},
                         {{kit::IntroPicture("forvandling_2_1"), jelly(0)},
                          {kit::IntroPicture("forvandling_2_2"), jelly(1)},
                          {kit::IntroPicture("forvandling_2_3"), jelly(2)},
                          {kit::IntroPicture("forvandling_1_1"), calf(0)},
                          {kit::IntroPicture("forvandling_1_2"), calf(1)},
                          {kit::IntroPicture("forvandling_1_3"), calf(2)}});
}
