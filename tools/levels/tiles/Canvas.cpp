#include "tools/levels/tiles/Canvas.h"

#include <cmath>

Canvas::Canvas(int frames, int frameWidth, int frameHeight)
    : frames(frames),
      width(frameWidth),
      height(frameHeight),
      surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, frames * frameWidth, frameHeight)) {}

Canvas::~Canvas() {
    cairo_surface_destroy(surface);
}

void Canvas::DrawFrames(const std::function<void(cairo_t* cr, int frame)>& draw) {
    cairo_t* cr = cairo_create(surface);
    for (int frame = 0; frame < frames; ++frame) {
        cairo_save(cr);
        cairo_translate(cr, frame * width, 0);
        cairo_rectangle(cr, 0, 0, width, height);
        cairo_clip(cr);
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        draw(cr, frame);
        cairo_restore(cr);
    }
    cairo_destroy(cr);
}

bool Canvas::WritePng(const std::string& path) const {
    cairo_surface_flush(surface);
    return cairo_surface_write_to_png(surface, path.c_str()) == CAIRO_STATUS_SUCCESS;
}

void SetColour(cairo_t* cr, Rgb colour, double alpha) {
    cairo_set_source_rgba(cr, colour.r, colour.g, colour.b, alpha);
}

void FillOutlined(cairo_t* cr, Rgb fill, Rgb outline, double lineWidth) {
    SetColour(cr, fill);
    cairo_fill_preserve(cr);
    SetColour(cr, outline);
    cairo_set_line_width(cr, lineWidth);
    cairo_stroke(cr);
}

void EllipsePath(cairo_t* cr, double centreX, double centreY, double radiusX, double radiusY) {
    cairo_save(cr);
    cairo_translate(cr, centreX, centreY);
    cairo_scale(cr, radiusX, radiusY);
    cairo_new_sub_path(cr);
    cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
    cairo_restore(cr);
}

void Glow(cairo_t* cr, double centreX, double centreY, double radius, Rgb colour, double alpha) {
    cairo_pattern_t* glow =
        cairo_pattern_create_radial(centreX, centreY, 0, centreX, centreY, radius);
    cairo_pattern_add_color_stop_rgba(glow, 0, colour.r, colour.g, colour.b, alpha);
    cairo_pattern_add_color_stop_rgba(glow, 1, colour.r, colour.g, colour.b, 0);
    cairo_set_source(cr, glow);
    cairo_arc(cr, centreX, centreY, radius, 0, 2 * M_PI);
    cairo_fill(cr);
    cairo_pattern_destroy(glow);
}
