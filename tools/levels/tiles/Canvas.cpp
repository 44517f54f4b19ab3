/*
 * Lays frames side by side on one image surface, which the object owns until it is destroyed.
 * DrawFrames hands each frame to a callback, and WritePng then saves the whole strip.
 */
#include "tools/levels/tiles/Canvas.h"

Canvas::Canvas(int frameCount, int frameWidth, int frameHeight)
    : frames(frameCount),
      width(frameWidth),
      height(frameHeight),
      surface(
          cairo_image_surface_create(CAIRO_FORMAT_ARGB32, frameCount * frameWidth, frameHeight)) {}

Canvas::~Canvas() {
    cairo_surface_destroy(surface);
}

void Canvas::DrawFrames(const std::function<void(cairo_t* cr, int frame)>& draw) {
    cairo_t* cr = cairo_create(surface);
    for (int frame = 0; frame < frames; ++frame) {
        // Undone after each frame, or the shifts would add up: frame 2 of width 32 would start at
        // 96 instead of 64.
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
