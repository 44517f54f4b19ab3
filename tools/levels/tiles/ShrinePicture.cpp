/*
 * Draws one frame of a 160 by 128 picture: an arch on steps with a turning, pulsing swirl in its
 * opening. PaintShrine turns the frame number into one angle, the phase, which Portal and Runes
 * share so that their light swells together. The parts are painted from back to front, each
 * covering edges of the one before. All the shapes are measured from the same centre and radii, so
 * moving the arch moves its opening, joints and runes with it, while the steps follow only the
 * pillars' foot.
 */
#include "tools/levels/tiles/ShrinePicture.h"

#include <cmath>

#include "tools/generator/kit/Paint.h"
#include "tools/generator/kit/Shapes.h"

namespace {

constexpr double kWidth = 160;
constexpr double kLine = 2.5;
// The arch: a half ring about this centre, standing on two pillars.
constexpr double kCentreX = 80;
// With the outer radius of 66 the arch's top lies at y = 4, and its pillars reach from x = 14 to
// 146, each 24 wide.
constexpr double kCentreY = 70;
constexpr double kOuter = 66;
constexpr double kInner = 42;
constexpr double kPillarFoot = 106;

// Traces the opening without painting it, so that Portal can use the same shape first as a clip
// and then as an outline. In cairo y grows downwards, so the arc from pi to 2 pi runs over the top
// from left to right.
void OpeningPath(cairo_t* cr) {
    cairo_new_path(cr);
    cairo_arc(cr, kCentreX, kCentreY, kInner, M_PI, 2 * M_PI);
    cairo_line_to(cr, kCentreX + kInner, kPillarFoot);
    cairo_line_to(cr, kCentreX - kInner, kPillarFoot);
    cairo_close_path(cr);
}

void Steps(cairo_t* cr, const Palette& palette) {
    // The lower step ends at 116 + 12 = 128, the picture's bottom edge. The upper one, painted
    // second, overlaps its top by one pixel and leaves no gap.
    cairo_rectangle(cr, 2, 116, kWidth - 4, 12);
    kit::PaintFlat(cr, palette.stone.shadow, kLine);
    cairo_rectangle(cr, 10, kPillarFoot, kWidth - 20, 11);
    kit::PaintFlat(cr, palette.stone.base, kLine);
    cairo_rectangle(cr, 12, kPillarFoot + 2, kWidth - 24, 2);
    kit::SetSource(cr, palette.stone.highlight);
    cairo_fill(cr);
}

void Arch(cairo_t* cr, const Palette& palette) {
    cairo_new_path(cr);
    cairo_arc(cr, kCentreX, kCentreY, kOuter, M_PI, 2 * M_PI);
    cairo_line_to(cr, kCentreX + kOuter, kPillarFoot);
    cairo_line_to(cr, kCentreX + kInner, kPillarFoot);
    cairo_line_to(cr, kCentreX + kInner, kCentreY);
    // The inner arc runs backwards, from right to left, so that the path stays one closed band
    // around the opening rather than crossing itself.
    cairo_arc_negative(cr, kCentreX, kCentreY, kInner, 2 * M_PI, M_PI);
    cairo_line_to(cr, kCentreX - kInner, kPillarFoot);
    cairo_line_to(cr, kCentreX - kOuter, kPillarFoot);
    cairo_close_path(cr);
    kit::PaintFlat(cr, palette.stone.base, kLine);

    // The joints between the arch's stones.
    kit::SetSource(cr, palette.stone.shadow);
    cairo_set_line_width(cr, 1.5);
    // Five joints cut the half ring into six stones of 30 degrees. Joint 3 points straight up,
    // where Runes later paints the gem over it. The 2 pixels taken off at both ends keep the
    // joints clear of the ring's edges.
    for (int joint = 1; joint < 6; ++joint) {
        const double angle = M_PI + M_PI * joint / 6;
        cairo_move_to(cr, kCentreX + (kInner + 2) * std::cos(angle),
                      kCentreY + (kInner + 2) * std::sin(angle));
        cairo_line_to(cr, kCentreX + (kOuter - 2) * std::cos(angle),
                      kCentreY + (kOuter - 2) * std::sin(angle));
        cairo_stroke(cr);
    }
    // Pillar joints fall at y = 82 and 94; 106 is the foot itself and is left out.
    for (double y = kCentreY + 12; y < kPillarFoot; y += 12) {
        for (double x : {kCentreX - kOuter + 2, kCentreX + kInner + 2}) {
            cairo_move_to(cr, x, y);
            cairo_line_to(cr, x + kOuter - kInner - 4, y);
            cairo_stroke(cr);
        }
    }
    // Light on the left face of each pillar.
    kit::SetSource(cr, palette.stone.highlight);
    for (double x : {kCentreX - kOuter + 3, kCentreX + kInner + 3}) {
        cairo_rectangle(cr, x, kCentreY, 3, kPillarFoot - kCentreY - 2);
        cairo_fill(cr);
    }
}

void Portal(cairo_t* cr, const Palette& palette, double phase) {
    cairo_save(cr);
    OpeningPath(cr);
    // The glow's radius of about 50 and the lower reach of the swirl both pass the opening, so
    // everything up to the restore is clipped to it.
    cairo_clip(cr);
    kit::SetSource(cr, palette.portal.shadow);
    cairo_paint(cr);
    kit::Glow(cr, {kCentreX, kCentreY + 6}, kInner * 1.2, palette.portal.highlight,
              0.55 + 0.15 * std::sin(phase));
    // Arms of a swirl, turning with the frames.
    cairo_set_line_width(cr, 3);
    for (int arm = 0; arm < 3; ++arm) {
        // The arms start 120 degrees apart. Arm 0 has a colour of its own, so the swirl repeats
        // only after a whole turn, not after a third of one.
        const double start = phase + arm * 2 * M_PI / 3;
        cairo_new_path(cr);
        for (double t = 0; t <= 1.0; t += 0.05) {
            const double angle = start + t * 2.6;
            const double radius = 6 + t * 34;
            // On an empty path cairo_line_to acts as a move, so the first point needs no case of
            // its own. The radius grows from 6 to about 40 while the arm bends by 2.6 radians, and
            // the factor 0.9 flattens it slightly.
            cairo_line_to(cr, kCentreX + radius * std::cos(angle),
                          kCentreY + 6 + radius * 0.9 * std::sin(angle));
        }
        kit::SetSource(cr, arm == 0 ? palette.portal.highlight : palette.portal.base, 0.85);
        cairo_stroke(cr);
    }
    cairo_restore(cr);
    // cairo_clip used up the path, so it is traced again. Stroking after the restore keeps the
    // clip from cutting off the outer half of the line.
    OpeningPath(cr);
    kit::SetSource(cr, kit::kOutline);
    cairo_set_line_width(cr, kLine);
    cairo_stroke(cr);
}

// The keystone's gem and the runes on the pillars glow with the portal.
void Runes(cairo_t* cr, const Palette& palette, double phase) {
    // Swings between 0.1 and 1, so the runes dim but never go out: their opacity below stays
    // between 0.45 and 0.9.
    const double glow = 0.55 + 0.45 * std::sin(phase);
    const double top = kCentreY - kOuter;
    cairo_new_path(cr);
    cairo_move_to(cr, kCentreX, top + 4);
    cairo_line_to(cr, kCentreX + 8, top + 13);
    cairo_line_to(cr, kCentreX, top + 22);
    cairo_line_to(cr, kCentreX - 8, top + 13);
    cairo_close_path(cr);
    kit::PaintFlat(cr, palette.portal.base, 2);
    kit::Glow(cr, {kCentreX, top + 13}, 12, palette.portal.highlight, 0.5 * glow);
    // The middles lie at x = 26 and 134. The zigzag runs from y = 82 to 94, exactly the block
    // between the two pillar joints that Arch draws.
    const double pillarMiddles[2] = {kCentreX - (kOuter + kInner) / 2,
                                     kCentreX + (kOuter + kInner) / 2};
    for (double x : pillarMiddles) {
        kit::Glow(cr, {x, 88}, 9, palette.portal.highlight, 0.4 * glow);
        kit::SetSource(cr, palette.portal.highlight, 0.4 + 0.5 * glow);
        cairo_set_line_width(cr, 2);
        cairo_move_to(cr, x - 4, 82);
        cairo_line_to(cr, x + 4, 86);
        cairo_line_to(cr, x - 4, 90);
        cairo_line_to(cr, x + 4, 94);
        cairo_stroke(cr);
    }
}

}  // namespace

void PaintShrine(cairo_t* cr, const Palette& palette, int frame, int frames) {
    // Frame 0 gives 0 and a frame equal to frames would give a full turn, so the last frame leads
    // back into the first. With 8 frames, frame 2 gives a quarter turn, where the glow peaks.
    // frames must not be zero.
    const double phase = 2 * M_PI * frame / frames;
    Portal(cr, palette, phase);
    Arch(cr, palette);
    Runes(cr, palette, phase);
    Steps(cr, palette);
}
