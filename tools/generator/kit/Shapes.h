// Path builders: each adds one closed (or open) shape to the current path and
// paints nothing, so the caller picks PaintShape, PaintFlat or StrokePath.
#pragma once

#include <cairo.h>

#include <vector>

#include "tools/generator/kit/Geometry.h"

namespace kit {

void Ellipse(cairo_t* cr, Point centre, double radiusX, double radiusY);
void Circle(cairo_t* cr, Point centre, double radius);
void RoundedRect(cairo_t* cr, Rect rect, double radius);
// A smooth closed curve through every point (Catmull-Rom).
void SmoothClosed(cairo_t* cr, const std::vector<Point>& points);
// A smooth open curve through every point, to be stroked.
void SmoothOpen(cairo_t* cr, const std::vector<Point>& points);
void Polygon(cairo_t* cr, const std::vector<Point>& points);
// A limb: a bar of the given radius with round ends from a to b.
void Capsule(cairo_t* cr, Point a, Point b, double radius);
// A bar whose radius runs from radiusA at a to radiusB at b.
void Taper(cairo_t* cr, Point a, Point b, double radiusA, double radiusB);
void Star(cairo_t* cr, Point centre, int points, double outer, double inner, double rotation);
// A heart whose widest span is width, centred on centre.
void Heart(cairo_t* cr, Point centre, double width);
// A flame or drop: round at the bottom (centre, radius), pointed at tip.
void Teardrop(cairo_t* cr, Point centre, double radius, Point tip);
// An oval with a ring of bumps (fur, clouds, slime bubbles). phase turns the
// bumps round the oval, so a looping phase makes them ripple seamlessly.
void Bumpy(cairo_t* cr, Point centre, double radiusX, double radiusY, int bumps, double depth,
           double phase = 0);
// A lightning bolt from top to bottom, zig-zagging width to each side.
void Bolt(cairo_t* cr, Point top, Point bottom, double width);

}  // namespace kit
