// The credits: the game's name, who made it and what it is built with; and
// the bonus page shown while K, O, B and I are held, Kobi's secret party.
#include <string>

#include "tools/generator/groups/hero/Kobi.h"
#include "tools/generator/groups/menu/MenuArt.h"
#include "tools/generator/groups/slime/Slime.h"
#include "tools/generator/groups/story/Space.h"
#include "tools/generator/groups/story/StoryTones.h"
#include "tools/generator/kit/Lettering.h"
#include "tools/generator/kit/Motion.h"
#include "tools/generator/kit/Paint.h"
#include "tools/generator/kit/Scatter.h"
#include "tools/generator/kit/Shapes.h"

namespace menu {

using kit::Point;
namespace tones = kit::tones;

namespace {

using story::tones::kCaption;

// The pose is drawn at the origin and PlaceRig carries it to the ground point and enlarges it, so
// pose values stay in Kobi's own units at any scale.
void KobiAt(cairo_t* cr, Point ground, double scale, const hero::KobiPose& pose) {
    kit::PlaceRig(cr, {0, 0}, ground, scale, false, [&] { hero::DrawKobi(cr, {0, 0}, pose, 3.5); });
}

// The stars go over the whole page, and the nearly opaque panel then dims those behind the text.
// The same rounded outline is built again for each pass; the gold stroke of 4 runs along the
// middle of the dark one of 8, leaving 2 of dark on both sides.
void Panel(cairo_t* cr, double width, double height) {
    kit::SetSource(cr, story::tones::kNightSkyHigh);
    cairo_paint(cr);
    story::Starfield(cr, {0, 0, width, height}, 77, {160, 2, 0.06, {}});
    kit::RoundedRect(cr, {24, 18, width - 48, height - 36}, 26);
    kit::PaintFlat(cr, story::tones::kNightSky, 0, 0.85);
    kit::RoundedRect(cr, {24, 18, width - 48, height - 36}, 26);
    kit::StrokePath(cr, kit::kOutline, 8);
    kit::RoundedRect(cr, {24, 18, width - 48, height - 36}, 26);
    kit::StrokePath(cr, tones::kGold.base, 4);
}

// Centred on x 512 whatever the page's width. The two values derived from size keep the
// lettering's proportions: a size of 56 gives 4 and about 4.7.
void Line(cairo_t* cr, const std::string& text, double y, double size, const kit::Tone& tone) {
    kit::Lettering(cr, text, {512, y}, {size, tone, size / 14, size / 12, true});
}

}  // namespace

void CreditsPage(const kit::Cell& cell) {
    cairo_t* cr = cell.cr;
    Panel(cr, cell.width, cell.height);
    Line(cr, "The Rozevurivi of Kobi", 82, 56, tones::kGold);
    Line(cr, "made by the Kobi team", 150, 26, kCaption);
    Line(cr, "every picture and sound drawn and played by our own code", 190, 20, kCaption);
    Line(cr, "built with", 262, 26, tones::kGold);
    Line(cr, "C++  \u00b7  SDL2  \u00b7  SDL2_image  \u00b7  SDL2_mixer", 306, 26, kCaption);
    Line(cr, "Cairo  \u00b7  libvorbis  \u00b7  the Leckerli One font", 346, 26, kCaption);
    Line(cr, "press space", 452, 22, kCaption);
    hero::KobiPose kobi;
    kobi.smile = 1.4;
    // Kobi on the left looks right and the slime on the right looks left, so the signs must stay
    // opposite for them to face each other.
    kobi.look = {0.8, -0.2};
    KobiAt(cr, {130, 478}, 2.6, kobi);
    slime::SlimePose slime{tones::kBounce};
    slime.look = {-0.8, -0.2};
    slime::DrawSlime(cr, {830, 400, 104, 66}, 40, slime, 3.5);
}

namespace {

void Balloon(cairo_t* cr, Point at, double size, const kit::Tone& tone) {
    // The string is drawn first so that the heart covers its upper end. For size 70 at y 150 it
    // runs from 185 to 318, and its control points, 10 to the left and then to the right, bend it
    // into an S.
    cairo_move_to(cr, at.x, at.y + size * 0.5);
    cairo_curve_to(cr, at.x - 10, at.y + size * 1.2, at.x + 10, at.y + size * 1.6, at.x,
                   at.y + size * 2.4);
    kit::StrokePath(cr, kit::kOutline, 2);
    kit::Heart(cr, at, size);
    kit::PaintShape(cr, tone, 3);
    kit::Ellipse(cr, at + Point{-size * 0.22, -size * 0.2}, size * 0.08, size * 0.12);
    kit::PaintFlat(cr, kit::kWhite, 0, 0.85);
}

void Confetti(cairo_t* cr, double width, double height) {
    static constexpr kit::Tone kColours[] = {tones::kGold, tones::kBounce, tones::kWater,
                                             tones::kPoison, tones::kHeart};
    for (int i = 0; i < 90; ++i) {
        const Point at{kit::ScatterIn(i, 91, 0, width), kit::ScatterIn(i, 92, 0, height)};
        cairo_save(cr);
        kit::RotateAbout(cr, at, kit::kTau * kit::Scatter(i, 93));
        kit::RoundedRect(cr, {at.x - 6, at.y - 3, 12, 6}, 2);
        // Cairo's path is not part of the saved state, so it stays turned after the restore, while
        // the painting that follows works in the page's upright coordinates.
        cairo_restore(cr);
        kit::PaintShape(cr, kColours[i % 5], 1.5);
    }
}

// The tip is the top of the cone, and the hat hangs down from it: a height of 90 makes a brim 81
// wide. The bobble is centred on the tip, so it rises above that point by 0.14 of the height.
void PartyHat(cairo_t* cr, Point tip, double height) {
    kit::Polygon(cr,
                 {tip, tip + Point{-height * 0.45, height}, tip + Point{height * 0.45, height}});
    kit::PaintShape(cr, tones::kBounce, 3.5);
    kit::Circle(cr, tip, height * 0.14);
    kit::PaintShape(cr, tones::kGold, 3);
}

}  // namespace

// Kobi dances at his party, in a hat, among balloons, confetti and a slime
// friend who has come too.
void BonusPage(const kit::Cell& cell) {
    cairo_t* cr = cell.cr;
    kit::SetSource(cr, kit::Hex(0x3a1e5a));
    cairo_paint(cr);
    // Each ray is a sixteenth of a turn wide and they start an eighth apart, so the background
    // shows as equally wide rays between them. The radius of 900 carries them well past the top
    // left corner, about 593 away.
    for (int i = 0; i < 8; ++i) {
        const double a = kit::kTau * i / 8;
        cairo_move_to(cr, 512, 300);
        cairo_arc(cr, 512, 300, 900, a, a + kit::kTau / 16);
        cairo_close_path(cr);
        kit::PaintFlat(cr, kit::Hex(0x4a2a72), 0);
    }
    Confetti(cr, cell.width, cell.height);
    Balloon(cr, {150, 150}, 70, tones::kHeart);
    Balloon(cr, {240, 110}, 56, tones::kGold);
    Balloon(cr, {820, 130}, 64, tones::kWater);
    Balloon(cr, {900, 190}, 52, tones::kBounce);
    kit::Lettering(cr, "You found Kobi's secret party!", {512, 60},
                   {44, tones::kGold, 3, 3.5, true});
    hero::KobiPose kobi;
    kobi.smile = 1.8;
    kobi.mouthOpen = 5;
    kobi.eyeOpen = 0;
    kobi.lean = -0.12;
    kobi.lift = 6;
    kobi.frontFoot = {6, -6};
    kobi.arm = 1.2;
    kobi.tail = 0.6;
    // Shared with the hat, whose offset is in Kobi's units: {-9, -86} * 4 puts its tip at 434,
    // 126. Moving Kobi therefore moves the hat, but a new lean or lift needs a new offset, and the
    // hat's height of 90 does not follow the scale.
    const Point ground{470, 470};
    const double scale = 4;
    KobiAt(cr, ground, scale, kobi);
    // On his head, between the ears, which lean back with him.
    PartyHat(cr, ground + Point{-9, -86} * scale, 90);
    slime::SlimePose slime{tones::kPoison};
    slime.squash = 1.15;
    slime.smile = 1.5;
    slime.mouthOpen = 4;
    slime.look = {-0.7, -0.4};
    slime::DrawSlime(cr, {700, 390, 130, 80}, 40, slime, 3.5);
    // Placed by hand in page coordinates, with the brim at 375 just above the slime's box at 390;
    // moving the slime means moving this too.
    PartyHat(cr, {760, 305}, 70);
}

}  // namespace menu
