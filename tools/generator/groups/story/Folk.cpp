/*
 * Places the slime, beast and flame rigs in story pictures at a chosen size, and draws loose
 * effects such as drops, streaks and a ring of stars. Each creature is anchored by the bottom
 * centre of its frame box, which goes to the feet point, and scaled by the wanted size over the
 * rig's own size.
 */
#include "tools/generator/groups/story/Folk.h"

#include <cmath>

#include "tools/generator/kit/Motion.h"
#include "tools/generator/kit/Paint.h"
#include "tools/generator/kit/Placement.h"
#include "tools/generator/kit/Shapes.h"

namespace story {

using kit::Point;

namespace {

constexpr kit::Rect kJellyBox = kit::placement::kPoisonSlime.FrameBox();
constexpr double kJellyFlat = kit::placement::kPoisonSlimeFlat.height;
constexpr kit::Rect kBeastBox = kit::placement::kBeastStanding.FrameBox();
// From the tip of the tail to the tip of the snout, in frame pixels.
constexpr double kBeastLength = 64;
constexpr kit::Rect kFireBox = kit::placement::kFire.FrameBox();
// From the soles to the tallest flame tip, in frame pixels.
constexpr double kFireHeight = 67;

}  // namespace

void Jelly(cairo_t* cr, Point feet, double width, bool facingLeft, const slime::SlimePose& pose,
           double outline) {
    // The width asked for is that of the standing box, so a flat or squashed pose comes out wider
    // or narrower than it.
    kit::PlaceRig(cr, kJellyBox.BottomCentre(), feet, width / kJellyBox.width, facingLeft,
                  [&] { slime::DrawSlime(cr, kJellyBox, kJellyFlat, pose, outline); });
}

void Calf(cairo_t* cr, Point feet, double length, bool facingLeft, const beast::BeastPose& pose,
          double outline) {
    // The box gives only the anchor; the scale comes from the tail-to-snout length, so 96 draws
    // the calf at 1.5.
    kit::PlaceRig(cr, kBeastBox.BottomCentre(), feet, length / kBeastLength, facingLeft,
                  [&] { beast::DrawBeast(cr, pose, outline); });
}

void FireMonster(cairo_t* cr, Point feet, double height, bool facingLeft,
                 const fire::FlamePose& pose, double outline) {
    kit::PlaceRig(cr, kFireBox.BottomCentre(), feet, height / kFireHeight, facingLeft,
                  [&] { fire::DrawFlameCreature(cr, pose, outline); });
}

void Sweat(cairo_t* cr, Point at, double size, double outline) {
    kit::Teardrop(cr, at, size, at + Point{size * 0.8, -size * 2.2});
    kit::PaintShape(cr, kit::tones::kWater, outline);
}

void SpeedLines(cairo_t* cr, Point from, double length, double spacing, double outline) {
    for (int k = -1; k <= 1; ++k) {
        // Squaring k treats both outer lines alike: at length 100 the middle one runs from 0 to
        // 100 and the others from 10 to 80. A negative length points the lines left.
        const Point start = from + Point{std::abs(length) * 0.1 * (k * k), k * spacing};
        cairo_move_to(cr, start.x, start.y);
        cairo_line_to(cr, start.x + length * (1 - 0.3 * k * k), start.y);
    }
    kit::StrokePath(cr, kit::kWhite, outline, 0.8);
}

void Swirl(cairo_t* cr, Point centre, double radius, double amount, double outline) {
    if (amount <= 0)
        return;
    kit::Glow(cr, centre, radius * 1.3, kit::tones::kPoison.highlight, 0.35 * amount);
    for (int k = 0; k < 14; ++k) {
        const double a = kit::kTau * k / 14;
        // The cosine term tilts the flattened ring: at radius 40 its right end sits 10 above the
        // centre and its left end 10 below.
        const Point at = centre + Point{std::cos(a) * radius,
                                        std::sin(a) * radius * 0.4 - radius * 0.25 * std::cos(a)};
        const double size = radius * (0.05 + 0.04 * (k % 3)) * amount;
        kit::Star(cr, at, 4, size, size * 0.35, a);
        // The even star count lets the two colours alternate all the way round without a matching
        // pair where the ring closes.
        kit::PaintGlowing(cr, k % 2 == 0 ? kit::tones::kSpark : kit::tones::kPoison, outline,
                          amount);
    }
}

}  // namespace story
