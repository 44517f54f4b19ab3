/*
 * Paints the volcano and the lava that belongs to it. FlankAt gives the cone's half width at a
 * height, and the outline, the shading, the gullies and the lava streams all take their places
 * from it, so a change to its curve moves them together. DrawVolcano paints the cone and then the
 * mouth over its flat top. Lava in the crater, the streams and the crater's glow share one colour,
 * blended by the poison value, while cracks and bombs keep the plain lava tones.
 */
#include "tools/generator/groups/story/Volcano.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "tools/generator/kit/Paint.h"
#include "tools/generator/kit/Scatter.h"
#include "tools/generator/kit/Shapes.h"

namespace story {

using kit::Point;

// Above the crater the width stays at mouth. With the default mouth and spread, a crater at y 268
// and the foot at 768, it is 150 at the crater, 450 halfway down and 930 at the foot. The lower
// limit of 1 on depth avoids a division by zero when foot and crater meet.
double FlankAt(const Volcano& v, double y) {
    const double down = std::max(0.0, y - v.crater.y);
    const double depth = std::max(1.0, v.foot - v.crater.y);
    // The flanks steepen toward the top, as a cone of piled ash does.
    return v.mouth + v.spread * down * (0.7 + 0.6 * down / depth);
}

void MouthPath(cairo_t* cr, const Volcano& v) {
    kit::Ellipse(cr, v.crater, v.mouth, v.mouth * 0.3);
}

namespace {

// Where the cone ends, a little below its foot, under the ground in front.
double Base(const Volcano& v) {
    return v.foot + (v.foot - v.crater.y) * 0.08;
}

// Runs up the right flank, across the top and down the left one, and closing the path draws the
// base. The points are gathered from the top down, hence the reversed walk on the right.
void ConePath(cairo_t* cr, const Volcano& v) {
    std::vector<Point> left, right;
    for (int i = 0; i <= 8; ++i) {
        const double y = kit::Mix(v.crater.y, Base(v), i / 8.0);
        left.push_back({v.crater.x - FlankAt(v, y), y});
        right.push_back({v.crater.x + FlankAt(v, y), y});
    }
    cairo_new_sub_path(cr);
    cairo_move_to(cr, right.back().x, right.back().y);
    for (auto p = right.rbegin(); p != right.rend(); ++p)
        cairo_line_to(cr, p->x, p->y);
    for (const Point& p : left)
        cairo_line_to(cr, p.x, p.y);
    cairo_close_path(cr);
}

kit::Tone CraterLava(const Volcano& v) {
    return kit::MixTone(tones::kLava, kit::tones::kPoison, v.poison);
}

// Gullies down the flanks, the sunlit left side of the cone and its shaded
// right side: the flat shading of a big shape drawn by hand.
void ConeShading(cairo_t* cr, const Volcano& v, double outline) {
    const double bottom = Base(v);
    // The shaded area overshoots the right flank on purpose, by a fifth of the mouth at the top
    // and a tenth of the width at the bottom; the clip set in Cone trims it to the outline.
    kit::Polygon(cr, {{v.crater.x + v.mouth * 0.3, v.crater.y},
                      {v.crater.x + v.mouth * 1.2, v.crater.y},
                      {v.crater.x + FlankAt(v, bottom) * 1.1, bottom},
                      {v.crater.x + FlankAt(v, bottom) * 0.35, bottom}});
    kit::PaintFlat(cr, v.rock.shadow, 0);
    for (int k = 0; k < 5; ++k) {
        // Runs from -0.85 to 0.83 of the half width, and the further factor of 0.9 below keeps the
        // gullies off the cone's edge. The first two, at -0.85 and -0.43, are the sunlit ones.
        const double across = -0.85 + 0.42 * k;
        const double length = (v.foot - v.crater.y) * (0.35 + 0.3 * kit::Scatter(k, 3));
        std::vector<Point> gully;
        for (int i = 0; i <= 4; ++i) {
            const double y = v.crater.y + v.mouth * 0.08 + length * i / 4;
            gully.push_back(
                {v.crater.x + across * FlankAt(v, y) * 0.9 + v.mouth * 0.04 * std::sin(i + k), y});
        }
        kit::SmoothOpen(cr, gully);
        const bool sunlit = k < 2;
        kit::StrokePath(cr, sunlit ? v.rock.highlight : kit::kOutline,
                        outline * (sunlit ? 1.25 : 0.75), sunlit ? 0.7 : 0.35);
    }
}

void Cone(cairo_t* cr, const Volcano& v, double outline) {
    ConePath(cr, v);
    // One copy of the path serves as both clip and outline, so they match the fill exactly. The
    // copy belongs to this function and has to be destroyed at the end.
    cairo_path_t* cone = cairo_copy_path(cr);
    kit::PaintShape(cr, v.rock, 0);
    cairo_save(cr);
    cairo_append_path(cr, cone);
    cairo_clip(cr);
    ConeShading(cr, v, outline);
    cairo_restore(cr);
    // The outline is stroked after the clip is lifted, so it keeps its full width and lies over
    // the shading.
    cairo_append_path(cr, cone);
    kit::StrokePath(cr, kit::kOutline, outline);
    cairo_path_destroy(cone);
}

// The inner wall, the lava below its back edge unless the volcano sleeps, the
// front lip.
void Mouth(cairo_t* cr, const Volcano& v, double outline) {
    const double depth = v.mouth * 0.3;
    MouthPath(cr, v);
    kit::PaintFlat(cr, v.rock.shadow, outline);
    if (!v.asleep) {
        cairo_save(cr);
        MouthPath(cr, v);
        cairo_clip(cr);
        // For a mouth of 150 the depth is 45 and the lava spans from 13.5 above the crater's
        // centre to 54 below it. The back wall shows above it, and the clip cuts what passes the
        // front edge at 45.
        kit::Ellipse(cr, v.crater + Point{0, depth * 0.45}, v.mouth * 0.92, depth * 0.75);
        kit::PaintGlowing(cr, CraterLava(v), 0);
        cairo_restore(cr);
    }
    // The curve sinks to about 1.01 times depth in the middle, close to the front edge of the
    // mouth's ellipse.
    const auto lip = [&] {
        cairo_move_to(cr, v.crater.x - v.mouth, v.crater.y);
        cairo_curve_to(cr, v.crater.x - v.mouth * 0.6, v.crater.y + depth * 1.35,
                       v.crater.x + v.mouth * 0.6, v.crater.y + depth * 1.35, v.crater.x + v.mouth,
                       v.crater.y);
    };
    kit::StrokeLayers(cr, lip, {{v.rock.highlight, outline * 1.6}, {kit::kOutline, outline}});
}

}  // namespace

void DrawVolcano(cairo_t* cr, const Volcano& v, double outline) {
    Cone(cr, v, outline);
    Mouth(cr, v, outline);
}

// length is measured straight down in y, not along the slope, and nothing here stops the stream at
// the foot.
void LavaRun(cairo_t* cr, const Volcano& v, double side, double length, double outline) {
    if (length <= 0)
        return;
    std::vector<Point> leftEdge, rightEdge;
    // This is the lowest point of the mouth's ellipse.
    const double start = v.crater.y + v.mouth * 0.3;
    for (int i = 0; i <= 10; ++i) {
        const double t = i / 10.0;
        const double y = start + length * t;
        // The stream drifts from 0.7 to 0.85 of the half width on its way down, with a slight
        // sway, while its own half width shrinks from 0.1 to 0.035 of the mouth.
        const double x = v.crater.x + side * FlankAt(v, y) * (0.7 + 0.15 * t) +
                         v.mouth * 0.06 * std::sin(t * 4 + side * 3);
        const double half = kit::Mix(v.mouth * 0.1, v.mouth * 0.035, t);
        leftEdge.push_back({x - half, y});
        rightEdge.push_back({x + half, y});
    }
    std::vector<Point> ribbon = leftEdge;
    // The right edge is added from the bottom up, so the points form one ring instead of crossing
    // over.
    ribbon.insert(ribbon.end(), rightEdge.rbegin(), rightEdge.rend());
    kit::SmoothClosed(cr, ribbon);
    kit::PaintGlowing(cr, CraterLava(v), outline);
}

void CraterGlow(cairo_t* cr, const Volcano& v, double size) {
    kit::Glow(cr, v.crater + Point{0, -size * 0.2}, size, CraterLava(v).base, 0.55);
}

void Crack(cairo_t* cr, Point start, double length, double angle, double width, int salt,
           double outline) {
    // At angle 0 along is (0, 1), straight down, and across is (1, 0); a positive angle swings the
    // crack toward smaller x.
    const Point along{-std::sin(angle), std::cos(angle)};
    const Point across{along.y, -along.x};
    std::vector<Point> points;
    for (int i = 0; i <= 5; ++i) {
        const double zig = (i % 2 == 0 ? 1 : -1) * length * 0.07 * (0.4 + kit::Scatter(i, salt));
        // The first point gets no sideways shift, so the crack begins exactly at start.
        points.push_back(start + along * (length * i / 5) + across * (i == 0 ? 0 : zig));
    }
    kit::Glow(cr, points[2], length * 0.6, tones::kLava.base, 0.3);
    // The side branch leaves two fifths of the way down, at the third point.
    const Point fork = points[2] + (along + across * 1.2) * (length * 0.25);
    const auto crack = [&] {
        cairo_move_to(cr, points[0].x, points[0].y);
        for (const Point& p : points)
            cairo_line_to(cr, p.x, p.y);
        cairo_move_to(cr, points[2].x, points[2].y);
        cairo_line_to(cr, fork.x, fork.y);
    };
    // The dark layer shows by one outline on either side: with width 10 and outline 3 the layers
    // are 16, 10 and 3.5 wide.
    kit::StrokeLayers(cr, crack,
                      {{kit::kOutline, width + 2 * outline},
                       {tones::kLava.base, width},
                       {tones::kLava.highlight, width * 0.35}});
}

void LavaBomb(cairo_t* cr, Point at, double size, Point heading, double outline) {
    const double length = std::hypot(heading.x, heading.y);
    // Only the direction of heading counts: for (3, 4) and size 10 the tail's tip lies at (-15.6,
    // -20.8) from the centre, 26 away. A zero heading gives no tail, and the lower limit avoids
    // dividing by zero.
    const Point back = heading * (-size * 2.6 / std::max(length, 1e-6));
    kit::Glow(cr, at, size * 2.2, tones::kLava.base, 0.5);
    kit::Teardrop(cr, at, size, at + back);
    kit::PaintGlowing(cr, tones::kLava, outline);
    // The rocky core sits slightly forward but reaches only 0.85 of size, which leaves a rim of
    // lava in front.
    kit::Circle(cr, at + heading * (size * 0.15 / std::max(length, 1e-6)), size * 0.7);
    kit::PaintShape(cr, kit::MixTone(tones::kVolcanoRock, tones::kLava, 0.25), outline);
}

}  // namespace story
