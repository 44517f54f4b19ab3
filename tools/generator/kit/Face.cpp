/*
 * Draws cartoon eyes and mouths onto the caller's cairo context, in whatever transform is current.
 * The functions build a path and hand it to a Paint helper, which consumes it, so no path is left
 * over on return. Eye handles graded opening and gaze, while MarkedEye picks one fixed shape per
 * look.
 */
#include "tools/generator/kit/Face.h"

#include <algorithm>

#include "tools/generator/kit/Paint.h"
#include "tools/generator/kit/Shapes.h"

namespace kit {

void Eye(cairo_t* cr, Point c, const EyeStyle& style, double openness, Point look, double outline) {
    openness = Clamp01(openness);
    if (openness < 0.15) {
        // Shut: a lash line curving down like a smile.
        cairo_move_to(cr, c.x - style.radiusX, c.y);
        cairo_curve_to(cr, c.x - style.radiusX * 0.4, c.y + style.radiusY * 0.45,
                       c.x + style.radiusX * 0.4, c.y + style.radiusY * 0.45, c.x + style.radiusX,
                       c.y);
        StrokePath(cr, kOutline, std::max(outline, 1.5));
        return;
    }
    // Only the height shrinks: a radiusY of 7 at openness 0.5 gives 3.5. The pupil keeps its full
    // size and is cut off by the clip below, as if by lids.
    const double ry = style.radiusY * openness;
    Ellipse(cr, c, style.radiusX, ry);
    // Kept because PaintFlat consumes the path, which is needed again for the clip and the
    // outline.
    cairo_path_t* eye = cairo_copy_path(cr);
    PaintFlat(cr, style.white.base, 0);
    cairo_save(cr);
    cairo_append_path(cr, eye);
    cairo_clip(cr);
    const double pupil = std::min(style.radiusX, style.radiusY) * style.pupil;
    // With radii 6 and 7 and a pupil share of 0.55, the pupil is 3.3 and look.x = 1 moves it (6 -
    // 3.3) * 0.8 = 2.16.
    const Point p{c.x + look.x * (style.radiusX - pupil) * 0.8,
                  c.y + look.y * (style.radiusY - pupil) * 0.8};
    Circle(cr, p, pupil);
    PaintFlat(cr, style.iris.base, 0);
    Circle(cr, p + Point{-pupil * 0.35, -pupil * 0.4}, pupil * 0.38);
    PaintFlat(cr, kWhite, 0);
    cairo_restore(cr);
    // Stroked after the clip is lifted, or the outer half of the outline would be cut away.
    cairo_append_path(cr, eye);
    cairo_path_destroy(eye);
    StrokePath(cr, kOutline, outline);
}

void MarkedEye(cairo_t* cr, Point c, double size, EyeLook look, bool pointsRight, double outline) {
    const double s = size;
    const double width = std::max(outline * 1.1, 1.5);
    switch (look) {
        case EyeLook::Dazed:
            cairo_move_to(cr, c.x - s, c.y - s);
            cairo_line_to(cr, c.x + s, c.y + s);
            cairo_move_to(cr, c.x + s, c.y - s);
            cairo_line_to(cr, c.x - s, c.y + s);
            break;
        case EyeLook::Squeezed: {
            const double d = pointsRight ? 1 : -1;
            cairo_move_to(cr, c.x - s * d, c.y - s);
            cairo_line_to(cr, c.x + s * d, c.y);
            cairo_line_to(cr, c.x - s * d, c.y + s);
            break;
        }
        case EyeLook::Open:
            Circle(cr, c, s);
            PaintFlat(cr, kWhite, outline);
            return;
    }
    StrokePath(cr, kOutline, width);
}

void Mouth(cairo_t* cr, Point left, Point right, double curve, double open, double outline) {
    const Point mid = Mix(left, right, 0.5);
    if (open <= 0) {
        cairo_move_to(cr, left.x, left.y);
        // Both control points sit at the full curve, so the line itself bends three quarters as
        // far: level corners and a curve of 4 give a dip of 3.
        cairo_curve_to(cr, Mix(left.x, mid.x, 0.5), mid.y + curve, Mix(mid.x, right.x, 0.5),
                       mid.y + curve, right.x, right.y);
        StrokePath(cr, kOutline, std::max(outline * 0.8, 1.2));
        return;
    }
    cairo_move_to(cr, left.x, left.y);
    cairo_curve_to(cr, Mix(left.x, mid.x, 0.5), mid.y + curve * 0.3, Mix(mid.x, right.x, 0.5),
                   mid.y + curve * 0.3, right.x, right.y);
    cairo_curve_to(cr, right.x, right.y + open, left.x, left.y + open, left.x, left.y);
    cairo_close_path(cr);
    PaintFlat(cr, Hex(0x7a1e3a), outline);
}

}  // namespace kit
