// The villain in his lair, stirring the bubbling green poison in a cauldron
// over a fire and tipping a bottle into it; two frames rock the ladle.
#include "tools/generator/groups/story/StoryTones.h"
#include "tools/generator/groups/story/Villain.h"
#include "tools/generator/kit/Paint.h"
#include "tools/generator/kit/Shapes.h"
#include "tools/generator/kit/Sheet.h"

namespace {

using kit::Cell;
using kit::Point;
namespace tones = story::tones;

constexpr kit::Tone kWall = kit::MakeTone(0x302840, 0x221c30, 0x3e3452);
constexpr kit::Tone kFloor = kit::MakeTone(0x241e32, 0x1a1524, 0x30283e);
constexpr double kFloorTop = 440;
constexpr Point kPot{512, 392};  // the middle of the cauldron's mouth is above it
// Half the cauldron's width at its widest: around kPot.x of 512 it spans 342 to 682. The rim and
// the poison's surface are fractions of it, but the legs and bubbles stand at fixed distances, so
// a new radius means moving those too.
constexpr double kPotRadius = 170;
constexpr double kMouthY = 318;

// The shadow colour fills the cell first and stays visible as mortar, because stones of 114 by 58
// sit in a grid of 120 by 64.
void StoneWall(const Cell& cell) {
    cairo_t* cr = cell.cr;
    kit::SetSource(cr, kWall.shadow);
    cairo_paint(cr);
    // Seven rows, since the last starts at 6 * 64 = 384. Its stones reach down to 445, and the
    // floor painted afterwards hides the part below 440. Odd rows start 60 further left so that
    // the joints stagger.
    for (int row = 0; row * 64 < kFloorTop; ++row) {
        const double offset = row % 2 == 0 ? 0 : -60;
        for (double x = offset; x < cell.width; x += 120) {
            kit::RoundedRect(cr, {x + 3, row * 64.0 + 3, 114, 58}, 10);
            kit::PaintShape(cr, kWall, 0, kit::Shading{0.1, 0.06});
        }
    }
    cairo_rectangle(cr, 0, kFloorTop, cell.width, cell.height - kFloorTop);
    kit::PaintShape(cr, kFloor, 3, kit::Shading{0.05, 0.1});
}

// The base is the middle of the bottom edge, and the parts scale with height. The neck reaches a
// little down into the body and the cork over the neck's top, so neither joint shows a gap; the
// cork ends at 1.06 of the height.
void Bottle(cairo_t* cr, Point base, double height, const kit::Tone& potion, double outline) {
    const double w = height * 0.42;
    kit::RoundedRect(cr, {base.x - w / 2, base.y - height * 0.7, w, height * 0.7}, w * 0.35);
    kit::PaintShape(cr, potion, outline);
    kit::RoundedRect(cr, {base.x - w * 0.17, base.y - height, w * 0.34, height * 0.34}, 2);
    kit::PaintShape(cr, tones::kWindow, outline);
    kit::RoundedRect(cr, {base.x - w * 0.22, base.y - height * 1.06, w * 0.44, height * 0.12}, 2);
    kit::PaintShape(cr, kit::tones::kLog, outline);
}

void Shelf(cairo_t* cr, double left, double right, double y) {
    static constexpr kit::Tone kPotions[] = {kit::tones::kBounce, kit::tones::kWater,
                                             kit::tones::kFlame, kit::tones::kPoison};
    // Four bottles stand at the inner fifths: from 30 to 270 the step is 48, giving 78, 126, 174
    // and 222. The board comes last and covers the lower half of their bottom outlines.
    const double step = (right - left) / 5;
    for (int i = 0; i < 4; ++i)
        Bottle(cr, {left + step * (i + 1), y}, 46 + 14 * (i % 2), kPotions[i], 3);
    kit::RoundedRect(cr, {left, y, right - left, 14}, 3);
    kit::PaintShape(cr, kit::tones::kLog, 3);
}

void Flames(cairo_t* cr, int frame) {
    kit::Glow(cr, {kPot.x, 490}, 190, kit::tones::kFlame.base, 0.5);
    for (int i = 0; i < 5; ++i) {
        const double x = kPot.x + (i - 2) * 48;
        // Neighbours take turns being tall, and the frame swaps them: flame 1 reaches 64 in frame
        // 0 and 48 in frame 1. The i % 3 term keeps the row uneven.
        const double reach = 40 + 16 * ((i + frame) % 2) + 8 * (i % 3);
        kit::Teardrop(cr, {x, 490}, 20, {x + (frame == 0 ? 6 : -6), 490 - reach - 20});
        kit::PaintGlowing(cr, kit::tones::kFlame, 3);
    }
}

void Cauldron(cairo_t* cr) {
    for (const double side : {-1.0, 1.0}) {
        kit::Polygon(
            cr,
            {{kPot.x + side * 110, 450}, {kPot.x + side * 140, 505}, {kPot.x + side * 112, 505}});
        kit::PaintShape(cr, kit::tones::kGunMetal, 3);
    }
    // The body is painted over the tops of the legs, and the rim after the body. At 0.98 of the
    // radius the rim overhangs the body's top corners at 0.92.
    kit::SmoothClosed(cr, {{kPot.x - kPotRadius * 0.92, kMouthY},
                           {kPot.x - kPotRadius, kPot.y},
                           {kPot.x - kPotRadius * 0.6, kPot.y + 72},
                           {kPot.x, kPot.y + 86},
                           {kPot.x + kPotRadius * 0.6, kPot.y + 72},
                           {kPot.x + kPotRadius, kPot.y},
                           {kPot.x + kPotRadius * 0.92, kMouthY}});
    kit::PaintShape(cr, kit::tones::kGunMetal, 4);
    kit::Ellipse(cr, {kPot.x, kMouthY}, kPotRadius * 0.98, 30);
    kit::PaintShape(cr, kit::tones::kGunMetal, 4);
}

// The poison's surface, its glow and the bubbles swelling and popping in it.
void Poison(cairo_t* cr, int frame) {
    kit::Glow(cr, {kPot.x, kMouthY - 40}, 300, kit::tones::kPoison.highlight, 0.4);
    // Smaller than the rim's ellipse both ways, about 146 by 22 against 167 by 30, so a ring of
    // metal stays visible around the poison.
    kit::Ellipse(cr, {kPot.x, kMouthY + 2}, kPotRadius * 0.86, 22);
    kit::PaintShape(cr, kit::tones::kPoison, 3, kit::Shading{0.2, 0.15});
    static constexpr double kAcross[] = {-110, -60, 0, 55, 105};
    for (int i = 0; i < 5; ++i) {
        // Even bubbles are large and raised in frame 0, odd ones in frame 1, so the two frames
        // make them swell and shrink in turn.
        const bool swelling = (i + frame) % 2 == 0;
        const Point at{kPot.x + kAcross[i], kMouthY + 4 - (swelling ? 8 : 2)};
        kit::Circle(cr, at, swelling ? 13 : 7);
        kit::PaintShape(cr, kit::tones::kPoison, 2.5);
    }
    // Green fumes curling up at both sides of the villain.
    for (const double side : {-1.0, 1.0}) {
        for (int i = 0; i < 2; ++i) {
            // The lower and upper puffs sway opposite ways, mirrored at the two sides. On the
            // right the lower one moves from 670 to 654 while the upper goes from 684 to 700.
            const double sway = (frame == 0 ? 8 : -8) * side * (i == 0 ? 1 : -1);
            const Point at{kPot.x + side * (150 + 30 * i) + sway, kMouthY - 40 - 55 * i};
            kit::Bumpy(cr, at, 24 - 5 * i, 19 - 4 * i, 10, 0.08, 0.1 * frame + 0.3 * i);
            kit::PaintGlowing(cr, kit::tones::kPoison, 2, 0.6 - 0.15 * i);
        }
    }
}

// The ladle runs from the villain's paw down into the poison.
void Ladle(cairo_t* cr, Point paw, Point bowl) {
    // The handle runs past the paw by 15 percent of its length, so that he grips the shaft and not
    // its very end.
    kit::Capsule(cr, paw + (paw - bowl) * 0.15, bowl, 7);
    kit::PaintShape(cr, kit::tones::kLog, 3);
}

// A bottle held by its middle, neck down over the pot, one pink drop falling.
void TippedBottle(cairo_t* cr, Point paw, int frame) {
    const double height = 84;
    cairo_save(cr);
    // About 137 degrees clockwise, which points the neck down to the right. Turning about the paw
    // keeps the grip in place, and the drop is placed after the restore so that it falls straight
    // down.
    kit::RotateAbout(cr, paw, 2.4);
    Bottle(cr, paw + Point{0, height * 0.45}, height, kit::tones::kBounce, 3);
    cairo_restore(cr);
    const Point drop = paw + Point{42, frame == 0 ? 62.0 : 96.0};
    kit::Teardrop(cr, drop, 7, drop + Point{0, -16});
    kit::PaintShape(cr, kit::tones::kBounce, 2.5);
}

void Villain(cairo_t* cr, int frame) {
    const Point ground{kPot.x, 400};
    const double scale = 3;
    story::VillainPose pose;
    pose.rightHand = frame == 0 ? Point{34, -48} : Point{12, -44};
    pose.leftHand = {-38, -60};
    pose.look = {frame == 0 ? 0.3 : -0.2, 0.8};
    pose.lean = frame == 0 ? 0.03 : -0.02;
    story::DrawVillain(cr, ground, scale, pose, 4);
    // The hand's place follows from the same ground, scale and pose as the body, so the pose must
    // be complete before this. Each paw is drawn again over what it holds, or the ladle and bottle
    // would lie on top of his fingers.
    const Point stirring = story::VillainHandAt(ground, scale, pose, pose.rightHand);
    Ladle(cr, stirring, {kPot.x + (frame == 0 ? 10 : -40), kMouthY + 6});
    story::DrawVillainPaw(cr, ground, scale, pose, pose.rightHand, 4);
    TippedBottle(cr, story::VillainHandAt(ground, scale, pose, pose.leftHand), frame);
    story::DrawVillainPaw(cr, ground, scale, pose, pose.leftHand, 4);
}

// Painted from back to front: the cauldron hides the villain's lower body and the tips of the
// flames, and the rim and poison cover the ladle's end so that it looks dipped.
void MixingPoison(const Cell& cell) {
    cairo_t* cr = cell.cr;
    StoneWall(cell);
    Shelf(cr, 30, 270, 200);
    Shelf(cr, 770, 1000, 150);
    Shelf(cr, 790, 990, 330);
    Villain(cr, cell.index);
    Flames(cr, cell.index);
    Cauldron(cr);
    Poison(cr, cell.index);
}

}  // namespace

int main(int argc, char** argv) {
    return kit::RunGroup(argc, argv, {}, {{kit::IntroPicture("blandar_gift"), MixingPoison}});
}
