// The intro's end: Kobi lands in his ruined world, is sad, then angry, and a
// pistol flies up into his paws. The game draws him over the landing site,
// zooms in toward the volcano at the site's upper left, and raises the
// pistol, turning, from below to his reaching paw.
#include <cmath>

#include "tools/generator/groups/hero/Kobi.h"
#include "tools/generator/groups/story/Landscape.h"
#include "tools/generator/groups/story/Spaceship.h"
#include "tools/generator/groups/story/StoryTones.h"
#include "tools/generator/groups/story/ToyPistol.h"
#include "tools/generator/groups/story/Volcano.h"
#include "tools/generator/kit/Motion.h"
#include "tools/generator/kit/Paint.h"
#include "tools/generator/kit/Shapes.h"
#include "tools/generator/kit/Sheet.h"

namespace {

using kit::Cell;
using kit::Point;
namespace tones = story::tones;

constexpr double kOutline = 4;

// Kobi's ship of the second flight, landed on its tail, empty, its exhaust
// still smoking.
void LandedShip(cairo_t* cr, Point foot, double length) {
    const story::ShipStyle kobis{tones::kKobiHull, kit::tones::kFur, 0, {}};
    story::Spaceship(cr, foot + Point{0, -length * 0.53}, length, -kit::kTau / 4, kobis, 0,
                     kOutline);
    const double span = length * 0.34;  // about as wide as the fins
    story::SmokePuff(cr, foot + Point{-span * 0.8, -8}, span * 0.3, kit::tones::kSmoke, kOutline,
                     0.2);
    story::SmokePuff(cr, foot + Point{span * 0.9, -6}, span * 0.25, kit::tones::kSmoke, kOutline,
                     0.6);
}

// The landing site: grey land under an ashen sky, the poisoned volcano
// smoking at the upper left, where the game's zoom ends.
void Site(const Cell& cell) {
    cairo_t* cr = cell.cr;
    const story::Volcano volcano{{250, 175}, 48, 330, 1.0, 1};
    kit::SetSource(cr, tones::kAshSky);
    cairo_paint(cr);
    story::CraterGlow(cr, volcano, 160);
    story::SmokeColumn(cr, volcano.crater + Point{0, -25}, 140, 46, 110, tones::kPoisonSmoke,
                       kOutline);
    story::DrawVolcano(cr, volcano, kOutline);
    story::LavaRun(cr, volcano, 0.4, 110, kOutline);
    story::Hills(cr, {0, 1024, 315, 10, 4, 81}, 400, tones::kFarHills, kOutline);
    story::Meadow(cr, {0, 1024, 344, 4, 3, 82}, 535, tones::kWitheredGround, kOutline);
    story::BareTree(cr, {70, 380}, 170, -0.05, kOutline);
    story::BareTree(cr, {620, 350}, 120, 0.05, kOutline);
    story::PoisonPuddle(cr, {230, 440}, 80, 20, kOutline);
    story::PoisonPuddle(cr, {690, 470}, 60, 15, kOutline);
    story::Boulder(cr, {560, 420}, 22, 0.5, kOutline);
    LandedShip(cr, {850, 440}, 310);
}

// Kobi in his pictures: facing left, toward the volcano, his front edge near
// the picture's left side where the pistol will reach him.
constexpr Point kGround{78, 254};
constexpr double kKobiScale = 3.4;

void DrawKobi(const Cell& cell, const hero::KobiPose& pose) {
    kit::PlaceRig(cell.cr, {0, 0}, kGround, kKobiScale, true, [&] {
        hero::DrawKobi(cell.cr, {0, 0}, pose, cell.outline);
    });
}

void Sad(const Cell& cell) {
    hero::KobiPose pose;
    pose.squash = 0.96;
    pose.ears = 0.55;
    pose.tail = -0.3;
    pose.arm = -0.4;
    pose.eyeOpen = 0.75;
    pose.look = {0.3, 0.9};
    pose.brows = -1;
    pose.tear = 0.6;
    pose.smile = -1;
    DrawKobi(cell, pose);
}

// A cartoon anger mark: four curved ticks round a point.
void AngerMark(cairo_t* cr, Point centre, double size) {
    for (int k = 0; k < 4; ++k) {
        const double a = kit::kTau * (k + 0.5) / 4;
        const Point d{std::cos(a), std::sin(a)};
        const Point n{-d.y, d.x};
        const Point mid = centre + d * size;
        cairo_move_to(cr, mid.x - n.x * size * 0.5, mid.y - n.y * size * 0.5);
        cairo_curve_to(cr, mid.x - d.x * size * 0.5, mid.y - d.y * size * 0.5,
                       mid.x - d.x * size * 0.5, mid.y - d.y * size * 0.5, mid.x + n.x * size * 0.5,
                       mid.y + n.y * size * 0.5);
    }
    cairo_path_t* marks = cairo_copy_path(cr);
    kit::StrokePath(cr, kit::kOutline, size * 0.55);
    cairo_append_path(cr, marks);
    kit::StrokePath(cr, kit::tones::kHeart.base, size * 0.3);
    cairo_path_destroy(marks);
}

// Angry, with the paw out to catch the pistol.
void Angry(const Cell& cell) {
    hero::KobiPose pose;
    pose.squash = 1.03;
    pose.ears = -0.15;
    pose.tail = 0.5;
    // The paw reaches forward under the frown, where the pistol's grip
    // comes to rest.
    pose.arm = 0.94;
    pose.armReach = 25.7;
    pose.look = {0.8, -0.1};
    pose.brows = 1;
    pose.smile = -1;
    DrawKobi(cell, pose);
    AngerMark(cell.cr, kGround + Point{95, -205}, 16);
}

// The toy pistol without a paw, mirrored to face Kobi's way: the muzzle at
// the hot spot the game turns it about, the barrel rising toward it from the
// grip at the lower right, where Kobi's paw takes hold.
void Pistol(const Cell& cell) {
    constexpr Point kHotSpot{20, 40};
    cairo_save(cell.cr);
    kit::RotateAbout(cell.cr, kHotSpot, 0.42);
    kit::PlaceRig(cell.cr, story::kPistolMuzzle, kHotSpot, 0.9, true,
                  [&] { story::ToyPistol(cell.cr, cell.outline); });
    cairo_restore(cell.cr);
}

}  // namespace

int main(int argc, char** argv) {
    return kit::RunGroup(argc, argv, {},
                         {{kit::IntroPicture("landat_bakgrund"), Site},
                          {kit::IntroPicture("landat_ledsen"), Sad},
                          {kit::IntroPicture("landat_arg"), Angry},
                          {kit::IntroPicture("landat_pistol"), Pistol}});
}
