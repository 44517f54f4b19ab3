/*
 * Turns a few numbers, such as a centre, radii or corner points, into cairo path segments. The
 * builders touch only the current path, and each starts its own sub-path, so several shapes can be
 * gathered before one fill or stroke. The simpler shapes rest on the general ones: a circle is an
 * ellipse, a capsule a taper with equal radii, a bolt a polygon and a bumpy oval a smooth closed
 * curve. Angles are in radians and y grows downward, so a growing angle turns clockwise on the
 * picture.
 */
#include "tools/generator/kit/Shapes.h"

#include <cmath>

#include "tools/generator/kit/Motion.h"

namespace kit {

// Adds a unit circle under a scaled matrix. The matrix is restored before the caller paints, so a
// later stroke keeps an even width instead of being stretched with the oval; the path itself
// survives the restore. A zero radius would make the matrix impossible to invert and put cr into
// an error state, so such an oval adds nothing.
void Ellipse(cairo_t* cr, Point centre, double radiusX, double radiusY) {
    if (radiusX <= 0 || radiusY <= 0)
        return;
    cairo_save(cr);
    cairo_translate(cr, centre.x, centre.y);
    cairo_scale(cr, radiusX, radiusY);
    cairo_new_sub_path(cr);
    cairo_arc(cr, 0, 0, 1, 0, kTau);
    cairo_close_path(cr);
    cairo_restore(cr);
}

void Circle(cairo_t* cr, Point centre, double radius) {
    Ellipse(cr, centre, radius, radius);
}

void RoundedRect(cairo_t* cr, Rect r, double radius) {
    // The radius may not exceed half of either side, or the corner arcs would overlap: a 45 x 71
    // box asked for radius 30 gets 22.5. cairo_arc draws the straight edges itself, by joining the
    // current point to the start of each arc.
    radius = std::min({radius, r.width / 2, r.height / 2});
    cairo_new_sub_path(cr);
    cairo_arc(cr, r.Right() - radius, r.y + radius, radius, -kTau / 4, 0);
    cairo_arc(cr, r.Right() - radius, r.Bottom() - radius, radius, 0, kTau / 4);
    cairo_arc(cr, r.x + radius, r.Bottom() - radius, radius, kTau / 4, kTau / 2);
    cairo_arc(cr, r.x + radius, r.y + radius, radius, kTau / 2, kTau * 3 / 4);
    cairo_close_path(cr);
}

namespace {

// The Bezier segment from p1 to p2 of a Catmull-Rom curve through p0..p3.
void CatmullRomSegment(cairo_t* cr, Point p0, Point p1, Point p2, Point p3) {
    // The tangent at p1 is half of p2 - p0, and a Bezier control point lies a third of the tangent
    // away, hence 1/6. The next segment uses the same tangent at p2, so the joints show no kink.
    const Point c1 = p1 + (p2 - p0) * (1.0 / 6);
    const Point c2 = p2 - (p3 - p1) * (1.0 / 6);
    cairo_curve_to(cr, c1.x, c1.y, c2.x, c2.y, p2.x, p2.y);
}

}  // namespace

void SmoothClosed(cairo_t* cr, const std::vector<Point>& p) {
    const size_t n = p.size();
    if (n < 3)
        return;
    cairo_new_sub_path(cr);
    cairo_move_to(cr, p[0].x, p[0].y);
    // The indices wrap round: with 5 points, segment 4 runs from p[4] to p[0], guided by p[3] and
    // p[1].
    for (size_t i = 0; i < n; ++i)
        CatmullRomSegment(cr, p[(i + n - 1) % n], p[i], p[(i + 1) % n], p[(i + 2) % n]);
    cairo_close_path(cr);
}

void SmoothOpen(cairo_t* cr, const std::vector<Point>& p) {
    const size_t n = p.size();
    if (n < 2)
        return;
    cairo_new_sub_path(cr);
    cairo_move_to(cr, p[0].x, p[0].y);
    // The ends have no outer neighbour, so the first and the last point stand in for their own.
    for (size_t i = 0; i + 1 < n; ++i)
        CatmullRomSegment(cr, p[i == 0 ? 0 : i - 1], p[i], p[i + 1], p[std::min(i + 2, n - 1)]);
}

void Polygon(cairo_t* cr, const std::vector<Point>& points) {
    if (points.empty())
        return;
    cairo_new_sub_path(cr);
    // After cairo_new_sub_path there is no current point, so the first cairo_line_to acts as a
    // move.
    for (const Point& p : points)
        cairo_line_to(cr, p.x, p.y);
    cairo_close_path(cr);
}

void Capsule(cairo_t* cr, Point a, Point b, double radius) {
    Taper(cr, a, b, radius, radius);
}

void Taper(cairo_t* cr, Point a, Point b, double radiusA, double radiusB) {
    // The half circle at b faces away from a and the one at a faces away from b; cairo joins them
    // with the two straight sides. When a and b coincide, atan2 gives 0 and equal radii still make
    // a full circle.
    const double angle = std::atan2(b.y - a.y, b.x - a.x);
    cairo_new_sub_path(cr);
    cairo_arc(cr, b.x, b.y, radiusB, angle - kTau / 4, angle + kTau / 4);
    cairo_arc(cr, a.x, a.y, radiusA, angle + kTau / 4, angle + kTau * 3 / 4);
    cairo_close_path(cr);
}

void Star(cairo_t* cr, Point centre, int points, double outer, double inner, double rotation) {
    cairo_new_sub_path(cr);
    for (int i = 0; i < points * 2; ++i) {
        const double radius = i % 2 == 0 ? outer : inner;
        // Outer and inner corners alternate, so 5 points give 10 corners, 36 degrees apart. The
        // quarter turn taken off puts the first outer corner straight up at rotation 0.
        const double angle = rotation + kTau * i / (points * 2) - kTau / 4;
        cairo_line_to(cr, centre.x + radius * std::cos(angle), centre.y + radius * std::sin(angle));
    }
    cairo_close_path(cr);
}

void Heart(cairo_t* cr, Point c, double width) {
    const double w = width / 2;
    cairo_new_sub_path(cr);
    cairo_move_to(cr, c.x, c.y + w * 0.95);
    cairo_curve_to(cr, c.x - w * 0.3, c.y + w * 0.6, c.x - w * 1.02, c.y + w * 0.18, c.x - w,
                   c.y - w * 0.3);
    cairo_curve_to(cr, c.x - w * 0.98, c.y - w * 0.92, c.x - w * 0.12, c.y - w * 1.0, c.x,
                   c.y - w * 0.45);
    cairo_curve_to(cr, c.x + w * 0.12, c.y - w * 1.0, c.x + w * 0.98, c.y - w * 0.92, c.x + w,
                   c.y - w * 0.3);
    cairo_curve_to(cr, c.x + w * 1.02, c.y + w * 0.18, c.x + w * 0.3, c.y + w * 0.6, c.x,
                   c.y + w * 0.95);
    cairo_close_path(cr);
}

void Teardrop(cairo_t* cr, Point c, double radius, Point tip) {
    const double angle = std::atan2(tip.y - c.y, tip.x - c.x);
    const double reach = std::hypot(tip.x - c.x, tip.y - c.y);
    const Point along{std::cos(angle), std::sin(angle)};
    const Point across{-along.y, along.x};
    // How far the sides keep running straight on from the round part before they bend to the tip.
    // With radius 10 and the tip 30 away it is 11; with the tip inside the circle it is 0.
    const double bulge = std::max(reach - radius, 0.0) * 0.55;
    cairo_new_sub_path(cr);
    cairo_arc(cr, c.x, c.y, radius, angle + kTau / 4, angle + kTau * 3 / 4);
    const Point left = c - across * radius;
    const Point right = c + across * radius;
    cairo_curve_to(cr, left.x + along.x * bulge, left.y + along.y * bulge,
                   tip.x - along.x * bulge * 0.3, tip.y - along.y * bulge * 0.3, tip.x, tip.y);
    cairo_curve_to(cr, tip.x - along.x * bulge * 0.3, tip.y - along.y * bulge * 0.3,
                   right.x + along.x * bulge, right.y + along.y * bulge, right.x, right.y);
    cairo_close_path(cr);
}

void Bumpy(cairo_t* cr, Point c, double radiusX, double radiusY, int bumps, double depth,
           double phase) {
    std::vector<Point> points;
    const int steps = bumps * 2;
    for (int i = 0; i < steps; ++i) {
        // A phase of 1 turns the ring by exactly one bump, onto itself, so a loop need only run
        // phase from 0 to 1.
        const double angle = kTau * (double(i) / steps + phase / bumps);
        // Even points lie on the full oval, odd ones are drawn in: a depth of 0.2 puts the valleys
        // at 80 percent of the radii. Fewer than 2 bumps give too few points for SmoothClosed,
        // which then adds nothing.
        const double k = i % 2 == 0 ? 1 : 1 - depth;
        points.push_back(
            {c.x + radiusX * k * std::cos(angle), c.y + radiusY * k * std::sin(angle)});
    }
    SmoothClosed(cr, points);
}

void Bolt(cairo_t* cr, Point top, Point bottom, double width) {
    const Point d = bottom - top;
    const Point across = Point{-d.y, d.x} * (width / std::hypot(d.x, d.y));
    Polygon(cr, {top - across * 0.6, top + across * 0.9, top + d * 0.42 + across * 0.1,
                 top + d * 0.44 + across * 0.9, bottom, top + d * 0.58 - across * 0.2,
                 top + d * 0.56 - across * 0.9});
}

}  // namespace kit
