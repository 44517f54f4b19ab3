/*
 * Paints whatever path the caller has built on the cairo context, then clears it. A painter that
 * needs the shape more than once copies the path first, since filling, clipping and stroking each
 * use it up. Shading comes from drawing shifted or shrunken copies, and outlines go on last
 * through a shared stroke helper that works in pixels. The transform helpers change the context in
 * place, so callers save and restore around them; PlaceRig does so itself.
 */
#include "tools/generator/kit/Paint.h"

#include <algorithm>
#include <cmath>

namespace kit {

double OutlineWidth(int frameHeight) {
    if (frameHeight >= 256)
        return 4;
    if (frameHeight >= 128)
        return 3;
    if (frameHeight >= 64)
        return 2;
    return 1.5;
}

void SetSource(cairo_t* cr, Rgb colour, double alpha) {
    cairo_set_source_rgba(cr, colour.r, colour.g, colour.b, alpha);
}

namespace {

// cairo_save does not cover the path, so the shifted outline survives the restore while the
// translation is undone.
void AppendShifted(cairo_t* cr, const cairo_path_t* path, double dx, double dy) {
    cairo_save(cr);
    cairo_translate(cr, dx, dy);
    cairo_append_path(cr, path);
    cairo_restore(cr);
}

// Line widths are screen pixels, whatever the rig's scale or squash.
void StrokeInPixels(cairo_t* cr, Rgb colour, double width, double alpha) {
    // The path is already fixed in device space, so the identity matrix changes only the pen, and
    // a squashed rig keeps an even line.
    cairo_save(cr);
    cairo_identity_matrix(cr);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_width(cr, width);
    SetSource(cr, colour, alpha);
    cairo_stroke(cr);
    cairo_restore(cr);
}

void Outline(cairo_t* cr, const cairo_path_t* path, double outline) {
    cairo_new_path(cr);
    if (outline <= 0)
        return;
    cairo_append_path(cr, path);
    StrokeInPixels(cr, kOutline, outline, 1);
}

}  // namespace

void PaintShape(cairo_t* cr, const Tone& tone, double outline, Shading shading) {
    cairo_path_t* path = cairo_copy_path(cr);
    double x1, y1, x2, y2;
    cairo_path_extents(cr, &x1, &y1, &x2, &y2);
    const double size = std::min(x2 - x1, y2 - y1);
    // The caps stop large shapes from getting broad bands. With the default shading a size of 50
    // gives 4.5 and 8, while 100 would give 9 and 16 and is held to 6 and 10.
    const double light = std::clamp(size * shading.highlight, 0.0, 6.0);
    const double dark = std::clamp(size * shading.shadow, 0.0, 10.0);

    cairo_save(cr);
    cairo_clip(cr);
    // Highlight everywhere, base over the shape moved toward the lower right:
    // a lit band stays along the upper left edge.
    SetSource(cr, tone.highlight);
    cairo_paint(cr);
    AppendShifted(cr, path, light, light);
    SetSource(cr, tone.base);
    cairo_fill(cr);
    // Shadow wherever the shape moved toward the upper left does not reach.
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    // Under the even-odd rule the rectangle minus the moved shape is filled, and the clip leaves
    // only the band along the lower right.
    cairo_rectangle(cr, x1 - 1, y1 - 1, x2 - x1 + 2, y2 - y1 + 2);
    AppendShifted(cr, path, -dark * 0.5, -dark);
    SetSource(cr, tone.shadow);
    cairo_fill(cr);
    cairo_restore(cr);

    Outline(cr, path, outline);
    cairo_path_destroy(path);
}

void PaintGlowing(cairo_t* cr, const Tone& tone, double outline, double alpha) {
    cairo_path_t* path = cairo_copy_path(cr);
    double x1, y1, x2, y2;
    cairo_path_extents(cr, &x1, &y1, &x2, &y2);
    const double inset = std::min(x2 - x1, y2 - y1) * 0.22;
    // The layers are painted solid in a group and faded together; fading each one would let the
    // base show through the highlight and outline.
    cairo_push_group(cr);
    SetSource(cr, tone.base);
    cairo_fill(cr);
    // The hot middle: the same shape shrunk toward its centre.
    cairo_save(cr);
    const double cx = (x1 + x2) / 2, cy = (y1 + y2) / 2;
    // Each axis has its own scale so that the margin is equal all round: a 40 by 20 shape has an
    // inset of 4.4 and scales of 0.78 and 0.56. The 1e-6 avoids dividing by zero for a flat path.
    ScaleAbout(cr, {cx, cy}, std::max(0.0, 1 - 2 * inset / std::max(x2 - x1, 1e-6)),
               std::max(0.0, 1 - 2 * inset / std::max(y2 - y1, 1e-6)));
    cairo_append_path(cr, path);
    cairo_restore(cr);
    SetSource(cr, tone.highlight);
    cairo_fill(cr);
    if (outline > 0) {
        cairo_append_path(cr, path);
        StrokeInPixels(cr, tone.shadow, outline, 1);
    }
    cairo_pop_group_to_source(cr);
    cairo_paint_with_alpha(cr, Clamp01(alpha));
    cairo_path_destroy(path);
}

// alpha thins the fill only; the outline is always opaque.
void PaintFlat(cairo_t* cr, Rgb colour, double outline, double alpha) {
    cairo_path_t* path = cairo_copy_path(cr);
    SetSource(cr, colour, alpha);
    cairo_fill(cr);
    Outline(cr, path, outline);
    cairo_path_destroy(path);
}

void StrokePath(cairo_t* cr, Rgb colour, double width, double alpha) {
    StrokeInPixels(cr, colour, width, alpha);
}

void StrokeLayers(cairo_t* cr, const std::function<void()>& path,
                  std::initializer_list<StrokeLayer> layers) {
    for (const StrokeLayer& layer : layers) {
        // Built afresh per layer, because the stroke consumes it. Later layers cover earlier ones,
        // so the widest belongs first.
        path();
        StrokeInPixels(cr, layer.colour, layer.width, 1);
    }
}

void Glow(cairo_t* cr, Point centre, double radius, Rgb colour, double alpha) {
    if (radius <= 0 || alpha <= 0)
        return;
    cairo_pattern_t* glow =
        cairo_pattern_create_radial(centre.x, centre.y, 0, centre.x, centre.y, radius);
    cairo_pattern_add_color_stop_rgba(glow, 0, colour.r, colour.g, colour.b, alpha);
    cairo_pattern_add_color_stop_rgba(glow, 0.45, colour.r, colour.g, colour.b, alpha * 0.45);
    cairo_pattern_add_color_stop_rgba(glow, 1, colour.r, colour.g, colour.b, 0);
    cairo_set_source(cr, glow);
    // The arc would join onto a pending path, so the path must be empty here.
    cairo_arc(cr, centre.x, centre.y, radius, 0, 2 * M_PI);
    cairo_fill(cr);
    cairo_pattern_destroy(glow);
}

// draw is not called at all when opacity is zero or less.
void Composite(cairo_t* cr, double opacity, double flash, const std::function<void()>& draw) {
    if (opacity <= 0)
        return;
    cairo_push_group(cr);
    draw();
    cairo_pattern_t* layer = cairo_pop_group(cr);
    cairo_push_group(cr);
    cairo_set_source(cr, layer);
    cairo_paint(cr);
    if (flash > 0) {
        SetSource(cr, kWhite, Clamp01(flash));
        // The layer masks its own flash, so white lands only where something was drawn, in
        // proportion to its coverage.
        cairo_mask(cr, layer);
    }
    cairo_pop_group_to_source(cr);
    cairo_paint_with_alpha(cr, Clamp01(opacity));
    cairo_pattern_destroy(layer);
}

void SquashAbout(cairo_t* cr, Point pivot, double squash) {
    // squash must not be zero; 0.8 widens by 1.25.
    ScaleAbout(cr, pivot, 1 / squash, squash);
}

void RotateAbout(cairo_t* cr, Point pivot, double radians) {
    // Cairo applies the last transform first: points move to the origin, turn, then move back.
    cairo_translate(cr, pivot.x, pivot.y);
    cairo_rotate(cr, radians);
    cairo_translate(cr, -pivot.x, -pivot.y);
}

void ScaleAbout(cairo_t* cr, Point pivot, double scaleX, double scaleY) {
    cairo_translate(cr, pivot.x, pivot.y);
    cairo_scale(cr, scaleX, scaleY);
    cairo_translate(cr, -pivot.x, -pivot.y);
}

void PlaceRig(cairo_t* cr, Point anchor, Point at, double scale, bool facingLeft,
              const std::function<void()>& draw) {
    cairo_save(cr);
    // With anchor {30, 60}, at {200, 100}, scale 2 and facing left, the rig's point {40, 60}
    // becomes {10, 0}, then {-20, 0}, then lands on {180, 100}.
    cairo_translate(cr, at.x, at.y);
    cairo_scale(cr, facingLeft ? -scale : scale, scale);
    cairo_translate(cr, -anchor.x, -anchor.y);
    draw();
    cairo_restore(cr);
}

}  // namespace kit
