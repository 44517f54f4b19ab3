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

double RidgeHeight(const Ridge& ridge, double x) {
    const double t = (x - ridge.left) / (ridge.right - ridge.left);
    const double shift = kit::Scatter(0, ridge.seed);
    const double wobble = kit::ScatterIn(1, ridge.seed, 0.2, 0.45);
    return ridge.crest - ridge.swell * (std::cos(kit::kTau * (ridge.hills * t + shift)) +
                                        wobble * std::cos(kit::kTau * (2.3 * ridge.hills * t)));
}

void Hills(cairo_t* cr, const Ridge& ridge, double bottom, const kit::Tone& tone, double outline) {
    const double overhang = outline * 4;
    std::vector<Point> top;
    const int steps = 6 * ridge.hills + 6;
    for (int i = 0; i <= steps; ++i) {
        const double x = kit::Mix(ridge.left - overhang, ridge.right + overhang, double(i) / steps);
        top.push_back({x, RidgeHeight(ridge, x)});
    }
    kit::SmoothOpen(cr, top);
    cairo_line_to(cr, ridge.right + overhang, bottom + overhang);
    cairo_line_to(cr, ridge.left - overhang, bottom + overhang);
    cairo_close_path(cr);
    kit::PaintShape(cr, tone, outline, kit::Shading{0.05, 0.03});
}

void Meadow(cairo_t* cr, const Ridge& ridge, double bottom, const kit::Tone& tone, double outline) {
    Hills(cr, ridge, bottom, tone, outline);
    constexpr int kTufts = 26;
    for (int i = 0; i < kTufts; ++i) {
        const double x =
            kit::Mix(ridge.left, ridge.right, (i + kit::Scatter(i, ridge.seed)) / kTufts);
        const double y =
            kit::Mix(RidgeHeight(ridge, x) + 12, bottom - 8, kit::Scatter(i, ridge.seed + 7));
        const double h = 8 + 8 * kit::Scatter(i, ridge.seed + 8);
        kit::Polygon(cr,
                     {{x - 6, y}, {x - 3, y - h}, {x, y - 3}, {x + 3, y - h * 1.2}, {x + 6, y}});
        kit::PaintFlat(cr, tone.highlight, 0);
    }
}

namespace {

void Crater(cairo_t* cr, Point rim, double halfWidth, const VolcanoStyle& style, double outline) {
    kit::Ellipse(cr, rim, halfWidth, halfWidth * 0.28);
    kit::PaintFlat(cr, style.rock.shadow, outline);
    if (style.glow <= 0)
        return;
    kit::Glow(cr, rim + Point{0, -halfWidth * 0.2}, halfWidth * (1.2 + 1.4 * style.glow),
              tones::kLava.highlight, 0.35 + 0.4 * style.glow);
    kit::Ellipse(cr, rim + Point{0, halfWidth * 0.03}, halfWidth * 0.8, halfWidth * 0.17);
    kit::PaintGlowing(cr, tones::kLava, outline * 0.6, kit::Clamp01(style.glow * 2));
}

void Smoke(cairo_t* cr, Point rim, double halfWidth, double amount) {
    if (amount <= 0)
        return;
    for (int i = 0; i < 4; ++i) {
        const double size = halfWidth * amount * (0.45 + 0.18 * i);
        const Point at = rim + Point{halfWidth * (0.15 * i - 0.1), -halfWidth * (0.35 + 0.6 * i)};
        kit::Bumpy(cr, at, size, size * 0.8, 8, 0.1, 0.2 * i);
        kit::PaintGlowing(cr, kit::tones::kSmoke, 2.5, 0.95 - 0.12 * i);
    }
}

// Gullies running down from the rim, in the rock's shadow.
void Gullies(cairo_t* cr, Point foot, double width, double height, const VolcanoStyle& style,
             double outline) {
    static constexpr double kAcross[] = {-0.62, -0.25, 0.18, 0.55};
    for (const double a : kAcross) {
        const Point top = foot + Point{width * 0.11 * a, -height * 0.97};
        const Point bottom = foot + Point{width * 0.34 * a, -height * 0.35};
        kit::SmoothOpen(cr, {top, kit::Mix(top, bottom, 0.5) + Point{width * 0.02, 0}, bottom});
        kit::StrokePath(cr, style.rock.shadow, outline * 1.6);
    }
}

}  // namespace

void Volcano(cairo_t* cr, Point foot, double width, double height, const VolcanoStyle& style,
             double outline) {
    const double w = width / 2;
    const double rimHalf = w * 0.24;
    const Point rim = foot + Point{0, -height};
    kit::SmoothClosed(
        cr, {foot + Point{-w, 0}, foot + Point{-w * 0.55, -height * 0.3},
             foot + Point{-w * 0.32, -height * 0.72}, rim + Point{-rimHalf, 0},
             rim + Point{0, rimHalf * 0.12}, rim + Point{rimHalf, 0},
             foot + Point{w * 0.32, -height * 0.72}, foot + Point{w * 0.55, -height * 0.3},
             foot + Point{w, 0}, foot + Point{0, height * 0.02}});
    cairo_path_t* cone = cairo_copy_path(cr);
    kit::PaintShape(cr, style.rock, outline);
    cairo_save(cr);
    cairo_append_path(cr, cone);
    cairo_clip(cr);
    Gullies(cr, foot, width, height, style, outline);
    cairo_restore(cr);
    cairo_path_destroy(cone);
    Crater(cr, rim, rimHalf, style, outline);
    Smoke(cr, rim, rimHalf, style.smoke);
}

void PaintMerged(cairo_t* cr, const kit::Tone& tone, double outline) {
    cairo_path_t* parts = cairo_copy_path(cr);
    double x1, y1, x2, y2;
    cairo_path_extents(cr, &x1, &y1, &x2, &y2);
    const double size = std::min(x2 - x1, y2 - y1);
    const double light = std::min(size * 0.1, 6.0), dark = std::min(size * 0.12, 10.0);
    const auto shifted = [&](double dx, double dy) {
        cairo_save(cr);
        cairo_translate(cr, dx, dy);
        cairo_append_path(cr, parts);
        cairo_restore(cr);
    };
    kit::StrokePath(cr, kit::kOutline, outline * 2);
    // As kit::PaintShape, but every fill by the winding rule so that the
    // overlaps count once: shadow, then highlight where the shape moved up
    // and left still covers, then base where it moved down and right does too.
    cairo_save(cr);
    cairo_append_path(cr, parts);
    cairo_clip(cr);
    kit::SetSource(cr, tone.shadow);
    cairo_paint(cr);
    shifted(-dark * 0.5, -dark);
    cairo_clip(cr);
    kit::SetSource(cr, tone.highlight);
    cairo_paint(cr);
    shifted(light, light);
    kit::SetSource(cr, tone.base);
    cairo_fill(cr);
    cairo_restore(cr);
    cairo_path_destroy(parts);
}

namespace {

// Returns where the trunk ends, reach times the tree's height up.
Point Trunk(cairo_t* cr, Point ground, double height, double lean, double reach, double outline) {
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
    kit::Bumpy(cr, top + Point{0, -height * 0.09}, crown * 1.05, crown, 9, 0.08, 0.1);
    kit::PaintShape(cr, leaves, outline);
}

void BareTree(cairo_t* cr, Point ground, double height, double lean, double outline) {
    const Point top = Trunk(cr, ground, height, lean, 1, outline);
    for (int k = 0; k < 3; ++k) {
        const Point from = kit::Mix(ground, top, 0.45 + 0.18 * k);
        const double side = k % 2 == 0 ? 1 : -1;
        kit::Taper(cr, from, from + Point{side * height * 0.28, -height * 0.2}, height * 0.025,
                   height * 0.01);
        kit::PaintShape(cr, tones::kBark, outline);
    }
}

void Cloud(cairo_t* cr, Point centre, double width, const kit::Tone& tone, double outline) {
    const double w = width / 2;
    kit::Circle(cr, centre + Point{-w * 0.45, w * 0.05}, w * 0.32);
    kit::Circle(cr, centre + Point{-w * 0.05, -w * 0.12}, w * 0.42);
    kit::Circle(cr, centre + Point{w * 0.45, w * 0.02}, w * 0.34);
    kit::RoundedRect(cr, {centre.x - w * 0.75, centre.y - w * 0.05, w * 1.5, w * 0.32}, w * 0.16);
    PaintMerged(cr, tone, outline);
}

void Flower(cairo_t* cr, Point ground, double size, const kit::Tone& petals, double outline) {
    const Point head = ground + Point{0, -size * 1.6};
    cairo_move_to(cr, ground.x, ground.y);
    cairo_line_to(cr, head.x, head.y);
    kit::StrokePath(cr, tones::kLeaves.shadow, std::max(1.5, size * 0.22));
    for (int i = 0; i < 5; ++i) {
        const double a = kit::kTau * i / 5;
        kit::Circle(cr, head + Point{std::cos(a), std::sin(a)} * (size * 0.55), size * 0.45);
        kit::PaintShape(cr, petals, outline);
    }
    kit::Circle(cr, head, size * 0.35);
    kit::PaintShape(cr, tones::kSun, outline);
}

}  // namespace story
