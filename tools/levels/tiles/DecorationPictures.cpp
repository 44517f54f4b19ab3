/*
 * Draws the map's small decorations as layered Cairo shapes in a cell 32 wide, back to front,
 * leaving the rest of the picture untouched. The still ones are fixed by the palette and a height
 * or kind. The moving ones turn frame / frames into a phase that comes full circle, so the last
 * frame leads back into the first; they need frames above zero. The palette's angular flag swaps
 * leaves for bulbs and earth for crystal.
 */
#include "tools/levels/tiles/DecorationPictures.h"

#include <cmath>

#include "tools/generator/kit/Paint.h"
#include "tools/generator/kit/Shapes.h"
#include "tools/levels/tiles/Scatter.h"

namespace {

constexpr double kTile = 32;

// Fire looks the same in every theme, and as the fire monster's.
constexpr Rgb kFlameOuter = kit::tones::kFlame.shadow;
constexpr Rgb kFlameMiddle = kit::tones::kFlame.base;
constexpr Rgb kFlameCore = kit::tones::kFlameCore.base;

// One full turn over the frames, with the offset in radians. With 8 frames and no offset, frame 2
// gives 1 and frame 6 gives -1.
double Wave(int frame, int frames, double offset = 0) {
    return std::sin(2 * M_PI * frame / frames + offset);
}

void Stem(cairo_t* cr, const Palette& palette, double x, double length, double sway) {
    // Built twice because a stroke uses up the path: first wide in the outline colour, then
    // narrower in green, which leaves about 1.15 of outline on each side.
    const auto path = [&] {
        cairo_new_path(cr);
        cairo_move_to(cr, x, -2);
        for (double y = 0; y <= length; y += 2)
            cairo_line_to(cr, x + sway * std::sin(y / 9), y);
    };
    path();
    kit::SetSource(cr, kit::kOutline);
    cairo_set_line_width(cr, 4.5);
    cairo_stroke(cr);
    path();
    kit::SetSource(cr, palette.leaf.base);
    cairo_set_line_width(cr, 2.2);
    cairo_stroke(cr);
}

// A leaf on each side in turn down the stem; in the crystal cave, glowing
// bulbs in their place.
void Leaves(cairo_t* cr, const Palette& palette, double x, double length, double sway) {
    int side = 1;
    for (double y = 8; y < length - 2; y += 9, side = -side) {
        // The same curve as in Stem. If one changes, the other must too, or the leaves come off
        // the stem.
        const double stemX = x + sway * std::sin(y / 9);
        if (palette.angular) {
            kit::Glow(cr, {stemX + side * 2, y}, 5, palette.leaf.highlight, 0.6);
            kit::Ellipse(cr, {stemX + side * 2, y}, 1.8, 1.8);
            kit::PaintFlat(cr, palette.leaf.highlight, 1);
            continue;
        }
        cairo_save(cr);
        // Shifting first puts the leaf's centre at 0, 0, so that the turn tilts it in place. The
        // other way round it would swing about the picture's corner.
        cairo_translate(cr, stemX + side * 3.5, y);
        cairo_rotate(cr, side * 0.6);
        kit::Ellipse(cr, {0, 0}, 3.8, 2.2);
        kit::PaintFlat(cr, palette.leaf.base, 1.2);
        kit::Ellipse(cr, {-0.8, -0.6}, 1.6, 0.8);
        kit::SetSource(cr, palette.leaf.highlight);
        cairo_fill(cr);
        cairo_restore(cr);
    }
}

// Up one side to the tip and down the other. The root lies 1 below the cell, so that the outline
// along its foot falls outside the picture.
void Blade(cairo_t* cr, double x, double lean, double height, Rgb fill) {
    cairo_new_path(cr);
    cairo_move_to(cr, x - 2, kTile + 1);
    cairo_curve_to(cr, x - 1, kTile - height * 0.5, x + lean * 0.5, kTile - height * 0.8, x + lean,
                   kTile - height);
    cairo_curve_to(cr, x + lean * 0.4, kTile - height * 0.7, x + 1.5, kTile - height * 0.4, x + 2,
                   kTile + 1);
    cairo_close_path(cr);
    kit::PaintFlat(cr, fill, 1.2);
}

void Grass(cairo_t* cr, const Palette& palette, Scatter& scatter) {
    for (int blade = 0; blade < 6; ++blade) {
        const double x = scatter.In(7, 25);
        // Blades lean away from the middle: x = 7 leans -4.5 and x = 25 leans 4.5, give or take 2,
        // so the tips stay between 0.5 and 31.5. The first three are darker and lie behind the
        // rest.
        Blade(cr, x, (x - 16) * 0.5 + scatter.In(-2, 2), scatter.In(9, 16),
              blade < 3 ? palette.leaf.shadow : palette.leaf.base);
    }
}

void Blossom(cairo_t* cr, const Palette& palette, double x, double y) {
    for (int petal = 0; petal < 5; ++petal) {
        const double angle = 2 * M_PI * petal / 5;
        kit::Ellipse(cr, {x + 2.4 * std::cos(angle), y + 2.4 * std::sin(angle)}, 1.8, 1.8);
        kit::PaintFlat(cr, palette.blossom, 0.9);
    }
    // After the petals, to cover their inner ends.
    kit::Ellipse(cr, {x, y}, 1.4, 1.4);
    kit::SetSource(cr, palette.leaf.highlight);
    cairo_fill(cr);
}

// The width is the cap's radius. With height 12 and width 6.5 the stalk ends at y = 20, and the
// cap rises from 21 to 14.5, covering the joint.
void Mushroom(cairo_t* cr, const Palette& palette, double x, double height, double width) {
    cairo_rectangle(cr, x - 1.5, kTile - height, 3, height + 1);
    kit::PaintFlat(cr, palette.leaf.highlight, 1.2);
    cairo_new_path(cr);
    // With y pointing down, the arc from half a turn to a full turn passes over the top; closing
    // it makes the flat underside.
    cairo_arc(cr, x, kTile - height + 1, width, M_PI, 2 * M_PI);
    cairo_close_path(cr);
    kit::PaintFlat(cr, palette.blossom, 1.4);
    kit::Ellipse(cr, {x - width * 0.35, kTile - height - width * 0.45}, 1.2, 1.2);
    kit::SetSource(cr, palette.leaf.highlight);
    cairo_fill(cr);
}

// One six-sided prism standing on y = 32, its point up.
void Prism(cairo_t* cr, const Palette& palette, double x, double width, double height,
           double lean) {
    const double tipX = x + lean;
    const double tipY = kTile - height;
    cairo_new_path(cr);
    cairo_move_to(cr, x - width / 2, kTile + 1);
    // The shoulders take 0.8 of the lean and sit 0.6 of the width below the tip. For width 9 and
    // height 24 the tip is at y = 8 and the shoulders at 13.4.
    cairo_line_to(cr, x - width / 2 + lean * 0.8, tipY + width * 0.6);
    cairo_line_to(cr, tipX, tipY);
    cairo_line_to(cr, x + width / 2 + lean * 0.8, tipY + width * 0.6);
    cairo_line_to(cr, x + width / 2, kTile + 1);
    cairo_close_path(cr);
    kit::PaintFlat(cr, palette.crystal.base, 1.6);
    // The shaded face on the right and the lit edge on the left.
    cairo_new_path(cr);
    // Kept 1 inside the right side and 1.5 below the tip, so that the dark outline stays visible.
    cairo_move_to(cr, x + width * 0.1, kTile);
    cairo_line_to(cr, tipX, tipY + 1.5);
    cairo_line_to(cr, x + width / 2 + lean * 0.8 - 1, tipY + width * 0.6);
    cairo_line_to(cr, x + width / 2 - 1, kTile);
    cairo_close_path(cr);
    kit::SetSource(cr, palette.crystal.shadow);
    cairo_fill(cr);
    kit::SetSource(cr, palette.crystal.highlight);
    cairo_set_line_width(cr, 1.2);
    cairo_move_to(cr, x - width / 2 + 2, kTile - 2);
    cairo_line_to(cr, x - width / 2 + 1.5 + lean * 0.8, tipY + width * 0.6 + 1);
    cairo_stroke(cr);
}

// A four-pointed star whose waist is a quarter of its size, white in every palette.
void Sparkle(cairo_t* cr, double x, double y, double size, double alpha) {
    cairo_set_source_rgba(cr, 1, 1, 1, alpha);
    cairo_new_path(cr);
    cairo_move_to(cr, x, y - size);
    cairo_line_to(cr, x + size * 0.25, y - size * 0.25);
    cairo_line_to(cr, x + size, y);
    cairo_line_to(cr, x + size * 0.25, y + size * 0.25);
    cairo_line_to(cr, x, y + size);
    cairo_line_to(cr, x - size * 0.25, y + size * 0.25);
    cairo_line_to(cr, x - size, y);
    cairo_line_to(cr, x - size * 0.25, y - size * 0.25);
    cairo_close_path(cr);
    cairo_fill(cr);
}

}  // namespace

// Two strands that bend opposite ways, the second shorter. Each Leaves call must get the same
// place, length and sway as its Stem. The clump comes last to hide the upper ends, and as it is
// centred on the top edge only its lower half shows.
void PaintVine(cairo_t* cr, const Palette& palette, double height) {
    const double sway = 2.5;
    Stem(cr, palette, 11, height - 6, sway);
    Leaves(cr, palette, 11, height - 6, sway);
    Stem(cr, palette, 22, height * 0.6, -2);
    Leaves(cr, palette, 22, height * 0.6, -2);
    // The clump they grow from, under the ceiling.
    kit::Ellipse(cr, {16, 0}, 13, 4.5);
    kit::PaintFlat(cr, palette.leaf.shadow, 1.6);
}

void PaintStalactite(cairo_t* cr, const Palette& palette, double height) {
    // Angular rock has a crystal body in the shadow tone with base rings, and earth has a base
    // body with shadow rings. The two must differ or the rings vanish.
    const Tone& tone = palette.angular ? palette.crystal : palette.ground;
    const double tip = height - 5;
    cairo_new_path(cr);
    cairo_move_to(cr, 5, -3);
    cairo_curve_to(cr, 7, tip * 0.45, 13, tip * 0.8, 15.5, tip);
    cairo_curve_to(cr, 18, tip * 0.8, 24, tip * 0.45, 27, -3);
    cairo_close_path(cr);
    kit::PaintFlat(cr, palette.angular ? tone.shadow : tone.base, 2);
    kit::SetSource(cr, tone.highlight);
    cairo_set_line_width(cr, 1.6);
    cairo_move_to(cr, 9, 1);
    cairo_curve_to(cr, 10, tip * 0.4, 12.5, tip * 0.7, 14.5, tip - 3);
    cairo_stroke(cr);
    // Rings where the drip has grown in steps.
    kit::SetSource(cr, palette.angular ? tone.base : tone.shadow);
    cairo_set_line_width(cr, 1);
    // The rings sit at 0.25, 0.47 and 0.69 of the tip's depth, so there are three whatever the
    // height, as long as it is above 5. Each is narrower in step with its depth.
    for (double y = tip * 0.25; y < tip * 0.8; y += tip * 0.22) {
        const double half = 11 * (1 - y / tip);
        cairo_move_to(cr, 16 - half, y);
        cairo_curve_to(cr, 16 - half / 2, y + 2, 16 + half / 2, y + 2, 16 + half, y);
        cairo_stroke(cr);
    }
}

void PaintTuft(cairo_t* cr, const Palette& palette, int kind) {
    // The seed depends on the kind alone, so a kind has one fixed arrangement of grass.
    Scatter scatter(std::uint32_t(kind * 977));
    if (kind == 3) {
        Mushroom(cr, palette, 12, 8, 5);
        Mushroom(cr, palette, 21, 12, 6.5);
        return;
    }
    Grass(cr, palette, scatter);
    if (kind == 2)
        Blossom(cr, palette, 19, 17);
}

void PaintTorch(cairo_t* cr, const Palette& palette, int frame, int frames) {
    const double flicker = Wave(frame, frames);
    // The second wave runs twice per loop, so the loop still closes. The height stays between 9
    // and 15, which keeps the tip from rising above the picture's top edge.
    const double height = 12 + 2 * flicker + std::sin(4 * M_PI * frame / frames + 1);
    // Half a radian ahead of the flicker, so that the flame does not lean and stretch in step.
    const double sway = 1.5 * Wave(frame, frames, 0.5);
    kit::Glow(cr, {16, 10}, 15, kFlameMiddle, 0.3 + 0.08 * flicker);

    cairo_rectangle(cr, 14, 17, 4, 14);
    kit::PaintFlat(cr, palette.wood.shadow, 1.6);
    cairo_rectangle(cr, 11, 15, 10, 4);
    kit::PaintFlat(cr, palette.wood.base, 1.6);

    const Rgb layers[3] = {kFlameOuter, kFlameMiddle, kFlameCore};
    for (int layer = 0; layer < 3; ++layer) {
        // All three layers stand on y = 15 and shrink to 0.72 and 0.44. At height 12 their tips
        // are at 3, 6.36 and 9.72, so each outer colour shows around the next.
        const double scale = 1.0 - 0.28 * layer;
        const double tipY = 15 - height * scale;
        const double half = 5 * scale;
        cairo_new_path(cr);
        cairo_move_to(cr, 16 - half, 15);
        cairo_curve_to(cr, 16 - half, 11, 16 + sway - half * 0.4, tipY + 4, 16 + sway, tipY);
        cairo_curve_to(cr, 16 + sway + half * 0.4, tipY + 4, 16 + half, 11, 16 + half, 15);
        cairo_close_path(cr);
        if (layer == 0) {
            kit::PaintFlat(cr, layers[layer], 1.4);
        } else {
            kit::SetSource(cr, layers[layer]);
            cairo_fill(cr);
        }
    }
}

void PaintCrystal(cairo_t* cr, const Palette& palette, bool hanging, int frame, int frames) {
    if (hanging) {
        // Turns y into 32 - y, so the roots go to the top edge and the tip at 8 goes to 24. The
        // flip is still set on return, so the caller needs a save and restore around the call, as
        // Canvas::DrawFrames has.
        cairo_translate(cr, 0, kTile);
        cairo_scale(cr, 1, -1);
    }
    const double pulse = 0.5 + 0.5 * Wave(frame, frames);
    kit::Glow(cr, {16, 22}, 15, palette.crystal.base, 0.15 + 0.15 * pulse);
    Prism(cr, palette, 9, 7, 15, -3);
    Prism(cr, palette, 23, 7, 13, 3);
    // The middle crystal is painted last, to stand in front of the other two.
    Prism(cr, palette, 16, 9, 24, 0.5);
    // A glint runs up the middle crystal in the first frames, then rests.
    const int glintFrames = 4;
    if (frame < glintFrames) {
        // Frames 0 to 3 put the glint at y = 26, 20, 14 and 8 while it shrinks from 3.5 to 2.5.
        const double along = double(frame) / (glintFrames - 1);
        Sparkle(cr, 15, 26 - 18 * along, 3.5 - along, 0.95);
    }
}

void PaintWater(cairo_t* cr, const Palette& palette, bool surface, int frame, int frames) {
    const double phase = 2 * M_PI * frame / frames;
    const double top = surface ? 6 : 0;
    // Waves and streaks repeat every cell, so that a pool's cells join.
    const auto surfaceAt = [&](double x) {
        return top + 1.5 * std::sin(2 * M_PI * x / kTile + phase);
    };
    cairo_new_path(cr);
    cairo_move_to(cr, 0, surface ? surfaceAt(0) : 0);
    for (double x = 2; x <= kTile; x += 2)
        cairo_line_to(cr, x, surface ? surfaceAt(x) : 0);
    cairo_line_to(cr, kTile, kTile);
    cairo_line_to(cr, 0, kTile);
    cairo_close_path(cr);
    kit::SetSource(cr, palette.water.base, 0.55);
    cairo_fill(cr);

    kit::SetSource(cr, palette.water.highlight, 0.28);
    cairo_set_line_width(cr, 1.2);
    for (int streak = 0; streak < 2; ++streak) {
        const double y = 14 + 10 * streak;
        // A streak moves one whole cell per loop, so it ends where it began. With 8 frames the
        // second starts at 19 and in frame 4 reaches 35, which wraps to 3.
        const double x = std::fmod(8 + 11 * streak + kTile * frame / frames, kTile);
        // A streak at x = 28 runs on to 37, past the edge at 32; the copy at -4 draws the missing
        // part on the left.
        for (double copy : {x - kTile, x}) {
            cairo_move_to(cr, copy, y);
            cairo_line_to(cr, copy + 9, y);
            cairo_stroke(cr);
        }
    }
    if (!surface)
        return;
    // Built again as an open line. Stroking the filled shape would also draw its sides, and lines
    // would show between the pool's cells.
    cairo_new_path(cr);
    for (double x = 0; x <= kTile; x += 2)
        cairo_line_to(cr, x, surfaceAt(x));
    kit::SetSource(cr, palette.water.highlight, 0.9);
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
}
