/*
 * Traces scenery shapes as cairo paths from the caller's place and measures, then hands them to
 * the kit's paint and stroke helpers, keeping no state between calls.
 */
#include "tools/generator/groups/eruption/Scenery.h"

#include <cmath>

#include "tools/generator/kit/Motion.h"
#include "tools/generator/kit/Paint.h"
#include "tools/generator/kit/Shapes.h"

namespace scenery {

void FillSky(cairo_t* cr, Rect area, kit::Rgb colour) {
    cairo_rectangle(cr, area.x, area.y, area.width, area.height);
    kit::PaintFlat(cr, colour, 0);
}

void Boulder(cairo_t* cr, Point c, double size, double turn, double outline) {
    std::vector<Point> points;
    for (int i = 0; i < 7; ++i) {
        const double a = turn + kit::kTau * i / 7;
        // The size is cut to a whole number here, so 22.0 and 22.9 scatter alike.
        const double r = size * (0.8 + 0.25 * Scatter(i, int(size)));
        // Flattening comes after the turn, so it stays vertical however the boulder is turned.
        points.push_back({c.x + r * std::cos(a), c.y + r * 0.85 * std::sin(a)});
    }
    kit::SmoothClosed(cr, points);
    kit::PaintShape(cr, tones::kBoulder, outline, kit::Shading{0.25, 0.12});
}

void PoisonPuddle(cairo_t* cr, Point c, double radiusX, double radiusY, double outline) {
    kit::Bumpy(cr, c, radiusX, radiusY, 9, 0.06, 0.1);
    kit::PaintShape(cr, kit::tones::kPoisonPool, outline, kit::Shading{0.14, 0.1});
    for (int i = 0; i < 3; ++i) {
        // For radii 80 and 20 the spots sit at x -40, 0 and 40, the middle one 4 higher.
        kit::Circle(cr, c + Point{radiusX * (0.5 * i - 0.5), -radiusY * 0.2 * (i % 2)},
                    radiusY * 0.15);
        kit::PaintFlat(cr, kit::tones::kPoisonPool.highlight, outline * 0.5);
    }
}

void ShakeMarks(cairo_t* cr, Point c, double radius, double spread, double outline) {
    const auto marks = [&] {
        for (const double facing : {0.0, kit::kTau / 2}) {
            for (int k = 0; k < 3; ++k) {
                // Without a new sub-path, cairo would join each arc to the last with a straight
                // line.
                cairo_new_sub_path(cr);
                cairo_arc(cr, c.x, c.y, radius + k * spread, facing - 0.35, facing + 0.35);
            }
        }
    };
    kit::StrokeLayers(cr, marks, {{kit::kOutline, outline + 3}, {kit::kWhite, outline}});
}
}  // namespace scenery
