/*
 * Draws land, plants, clouds and smoke straight onto a cairo context, building a path and painting
 * it at once, so later shapes cover earlier ones. Hills and Meadow share RidgeHeight, which lets
 * the grass follow the very line that was filled. Both kinds of tree start from Trunk and build on
 * the point it returns. Billows lays out circles and PaintBillows fuses them, for clouds and smoke
 * alike, and SmokeColumn stacks the puffs. Irregular details come from kit::Scatter, given an
 * index and a seed. y grows downward, so subtracting moves up.
 */
#include "tools/generator/groups/story/Landscape.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "tools/generator/groups/story/StoryTones.h"
#include "tools/generator/kit/Motion.h"
#include "tools/generator/kit/Paint.h"
#include "tools/generator/kit/Scatter.h"
#include "tools/generator/kit/Shapes.h"

namespace story {

using kit::Point;

// Adds two waves: one with a crest per hill, shifted by the seed, and a weaker one 2.3 times as
// fast that keeps the hills from looking alike. Together they stray from crest by at most (1 +
// wobble) times swell, so with crest 400 and swell 30 the line stays within 43.5 of 400. right
// must differ from left, as their distance is divided by.
double RidgeHeight(const Ridge& ridge, double x) {
    const double t = (x - ridge.left) / (ridge.right - ridge.left);
    const double shift = kit::Scatter(0, ridge.seed);
    const double wobble = kit::ScatterIn(1, ridge.seed, 0.2, 0.45);
    return ridge.crest - ridge.swell * (std::cos(kit::kTau * (ridge.hills * t + shift)) +
                                        wobble * std::cos(kit::kTau * (2.3 * ridge.hills * t)));
}

void Hills(cairo_t* cr, const Ridge& ridge, double bottom, const kit::Tone& tone, double outline) {
    // The shape runs past both sides and the bottom by this much, so that its outline there falls
    // outside the span asked for.
    const double overhang = outline * 4;
    std::vector<Point> top;
    // Samples grow with the number of hills so that the curve keeps up with the waves: 3 hills
    // give 24 steps, 25 points.
    const int steps = 6 * ridge.hills + 6;
    for (int i = 0; i <= steps; ++i) {
        const double x = kit::Mix(ridge.left - overhang, ridge.right + overhang, double(i) / steps);
        top.push_back({x, RidgeHeight(ridge, x)});
    }
    kit::SmoothOpen(cr, top);
    // Goes on from the right end of the open curve, so the right corner must come before the left
    // one or the sides would cross.
    cairo_line_to(cr, ridge.right + overhang, bottom + overhang);
    cairo_line_to(cr, ridge.left - overhang, bottom + overhang);
    cairo_close_path(cr);
    kit::PaintShape(cr, tone, outline, kit::Shading{0.05, 0.03});
}

void Meadow(cairo_t* cr, const Ridge& ridge, double bottom, const kit::Tone& tone, double outline) {
    Hills(cr, ridge, bottom, tone, outline);
    constexpr int kTufts = 26;
    // The width is cut into 26 equal slots with one tuft somewhere in each, which avoids both
    // clumps and bare stretches. Different seed offsets keep a tuft's height and depth independent
    // of its place across. bottom should lie more than 20 below the ridge, or the range for y
    // turns round.
    for (int i = 0; i < kTufts; ++i) {
        const double x =
            kit::Mix(ridge.left, ridge.right, (i + kit::Scatter(i, ridge.seed)) / kTufts);
        const double y =
            kit::Mix(RidgeHeight(ridge, x) + 12, bottom - 8, kit::Scatter(i, ridge.seed + 7));
        const double h = 8 + 8 * kit::Scatter(i, ridge.seed + 8);
        // A zigzag of two blades, the right one a fifth taller.
        kit::Polygon(cr,
                     {{x - 6, y}, {x - 3, y - h}, {x, y - 3}, {x + 3, y - h * 1.2}, {x + 6, y}});
        kit::PaintFlat(cr, tone.highlight, 0);
    }
}

namespace {

// Returns where the trunk ends, reach times the tree's height up.
Point Trunk(cairo_t* cr, Point ground, double height, double lean, double reach, double outline) {
    // The lean is a share of the whole height, whatever reach is: height 200, lean 0.1 and reach
    // 0.55 end the trunk 20 to the right and 110 up.
    const Point top = ground + Point{lean * height, -height * reach};
    kit::Taper(cr, ground, top, height * 0.07, height * 0.04);
    kit::PaintShape(cr, tones::kBark, outline);
    return top;
}

}  // namespace

void Tree(cairo_t* cr, Point ground, double height, double lean, const kit::Tone& leaves,
          double outline) {
    const double crown = height * 0.36;
    const Point top = Trunk(cr, ground, height, lean, 0.55, outline);
    // The crown's middle is 0.55 + 0.09 = 0.64 of the height up and its radius 0.36, so its top
    // comes to about the full height. It is painted after the trunk to hide the trunk's end.
    kit::Bumpy(cr, top + Point{0, -height * 0.09}, crown * 1.05, crown, 9, 0.08, 0.1);
    kit::PaintShape(cr, leaves, outline);
}

void BareTree(cairo_t* cr, Point ground, double height, double lean, double outline) {
    const Point top = Trunk(cr, ground, height, lean, 1, outline);
    for (int k = 0; k < 3; ++k) {
        // Branches leave the trunk at 0.45, 0.63 and 0.81 of its length, going right, left, right.
        // Each rises by 0.2 of the height, so the last one's tip ends about level with the
        // trunk's.
        const Point from = kit::Mix(ground, top, 0.45 + 0.18 * k);
        const double side = k % 2 == 0 ? 1 : -1;
        kit::Taper(cr, from, from + Point{side * height * 0.28, -height * 0.2}, height * 0.025,
                   height * 0.01);
        kit::PaintShape(cr, tones::kBark, outline);
    }
}

namespace {

struct Billow {
    Point at;
    double radius;
};

// Round billows over a round base, their places turning with phase.
std::vector<Billow> Billows(Point centre, double size, double phase) {
    std::vector<Billow> billows{{centre + Point{0, size * 0.2}, size * 0.5}};
    for (int k = 0; k < 5; ++k) {
        // Spreads five billows over the upper half circle, from the left end (half a turn) to the
        // right. Each sways by up to half a step as phase runs, out of time with its neighbours,
        // and a whole phase brings it back, so 0 and 1 give the same places and an animation can
        // loop.
        const double a = kit::kTau / 2 * (1 + (k + 0.5 * std::sin(kit::kTau * phase + k)) / 4.5);
        // The whole part of size picks the radii, so 40.2 and 40.9 share a pattern while 41 gets
        // another. A size that is animated across whole numbers makes the billows change abruptly.
        billows.push_back({centre + Point{std::cos(a) * size * 0.58, std::sin(a) * size * 0.32},
                           size * (0.34 + 0.12 * kit::Scatter(k, int(size) + 7))});
    }
    return billows;
}

// Paints the billows as one shape, outlined in edge only where it meets the
// outside: its shadow below, a highlight on each billow's upper left.
void PaintBillows(cairo_t* cr, const std::vector<Billow>& billows, const kit::Tone& tone,
                  double outline, kit::Rgb edge) {
    // Adds the circles to the path afresh, since painting uses the path up. shift is measured in
    // each billow's own radius, so large and small ones are shaded in proportion.
    const auto path = [&](double shrink, Point shift) {
        for (const Billow& b : billows)
            kit::Circle(cr, b.at + shift * b.radius, b.radius * shrink);
    };
    path(1, {});
    // Stroked at double width before the fill: the inner half, with the lines where billows
    // overlap, is then painted over, leaving one outline wide around the outside.
    kit::StrokePath(cr, edge, outline * 2);
    cairo_save(cr);
    path(1, {});
    // The clip holds the fills to the billows' joint shape; without it the base colour, moved up,
    // would spill over the outline at the top.
    cairo_clip(cr);
    kit::SetSource(cr, tone.shadow);
    cairo_paint(cr);
    // Moved up by 0.12 of a radius, the base leaves the shadow showing along the lower edges.
    path(1, {0, -0.12});
    kit::SetSource(cr, tone.base);
    cairo_fill(cr);
    path(0.6, {-0.2, -0.25});
    kit::SetSource(cr, tone.highlight);
    cairo_fill(cr);
    cairo_restore(cr);
}

}  // namespace

void Cloud(cairo_t* cr, Point centre, double size, const kit::Tone& tone, double outline,
           double phase) {
    // Flatter than a puff of smoke, as a cloud drifting in the sky is.
    cairo_save(cr);
    kit::ScaleAbout(cr, centre, 1, 0.82);
    PaintBillows(cr, Billows(centre, size, phase), tone, outline, kit::kOutline);
    cairo_restore(cr);
}

void SmokePuff(cairo_t* cr, Point centre, double size, const kit::Tone& tone, double outline,
               double phase) {
    // The puff is painted opaque into a group and faded once as a whole. Fading the separate fills
    // instead would let the overlaps and the covered half of the outline show through.
    cairo_push_group(cr);
    PaintBillows(cr, Billows(centre, size, phase), tone, outline, tone.shadow);
    cairo_pop_group_to_source(cr);
    cairo_paint_with_alpha(cr, 0.92);
}

void SmokeColumn(cairo_t* cr, Point base, double height, double size, double drift,
                 const kit::Tone& tone, double outline) {
    // Goes from the top down, so that lower, smaller puffs lie over the higher ones. The drift
    // grows with the square of t, bending the column: with height 100 and drift 50, puff 3 (t 0.6)
    // is 60 up but just 18 across, before its sideways sway. The lowest puff sits exactly on base,
    // at 0.45 of size, and the top one has 1.2.
    for (int i = 5; i >= 0; --i) {
        const double t = i / 5.0;
        const Point at = base + Point{drift * t * t + size * 0.25 * std::sin(i * 2.3), -height * t};
        SmokePuff(cr, at, size * (0.45 + 0.75 * t), tone, outline, 0.3 * i);
    }
}

void Flower(cairo_t* cr, Point ground, double size, const kit::Tone& petals, double outline) {
    const Point head = ground + Point{0, -size * 1.6};
    cairo_move_to(cr, ground.x, ground.y);
    cairo_line_to(cr, head.x, head.y);
    // The stem goes first so that the petals and the centre cover its upper end; the minimum width
    // keeps it visible on tiny flowers.
    kit::StrokePath(cr, tones::kLeaves.shadow, std::max(1.5, size * 0.22));
    for (int i = 0; i < 5; ++i) {
        const double a = kit::kTau * i / 5;
        // Petals reach 0.55 + 0.45 = 1 size from the head and overlap their neighbours. Painting
        // them one by one keeps an outline between them.
        kit::Circle(cr, head + Point{std::cos(a), std::sin(a)} * (size * 0.55), size * 0.45);
        kit::PaintShape(cr, petals, outline);
    }
    kit::Circle(cr, head, size * 0.35);
    kit::PaintShape(cr, tones::kSun, outline);
}

void Boulder(cairo_t* cr, Point c, double size, double turn, double outline) {
    std::vector<Point> points;
    for (int i = 0; i < 7; ++i) {
        const double a = turn + kit::kTau * i / 7;
        const double r = size * (0.8 + 0.25 * kit::Scatter(i, int(size)));
        // The flattening comes after the turn, so a turning boulder changes its outline but stays
        // wider than tall. The bumps depend on the whole part of size, not on the place, so equal
        // sizes share a shape.
        points.push_back({c.x + r * std::cos(a), c.y + r * 0.85 * std::sin(a)});
    }
    kit::SmoothClosed(cr, points);
    kit::PaintShape(cr, tones::kBoulder, outline, kit::Shading{0.25, 0.12});
}

void PoisonPuddle(cairo_t* cr, Point c, double radiusX, double radiusY, double outline) {
    kit::Bumpy(cr, c, radiusX, radiusY, 9, 0.06, 0.1);
    kit::PaintShape(cr, kit::tones::kPoisonPool, outline, kit::Shading{0.14, 0.1});
    for (int i = 0; i < 3; ++i) {
        // Three bubbles at -0.5, 0 and 0.5 of the width, the middle one a little higher.
        kit::Circle(cr, c + Point{radiusX * (0.5 * i - 0.5), -radiusY * 0.2 * (i % 2)},
                    radiusY * 0.15);
        kit::PaintFlat(cr, kit::tones::kPoisonPool.highlight, outline * 0.5);
    }
}

void ShakeMarks(cairo_t* cr, Point c, double radius, double spread, double outline) {
    const auto marks = [&] {
        for (const double facing : {0.0, kit::kTau / 2}) {
            for (int k = 0; k < 3; ++k) {
                // Without a new sub-path cairo would join each arc to the end of the one before
                // with a straight line.
                cairo_new_sub_path(cr);
                cairo_arc(cr, c.x, c.y, radius + k * spread, facing - 0.35, facing + 0.35);
            }
        }
    };
    // The arcs are laid twice, a dark stroke 3 wider beneath a white one, which leaves a rim of
    // 1.5 on either side.
    kit::StrokeLayers(cr, marks, {{kit::kOutline, outline + 3}, {kit::kWhite, outline}});
}

}  // namespace story
