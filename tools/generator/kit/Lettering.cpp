#include "tools/generator/kit/Lettering.h"

#include <fontconfig/fontconfig.h>

#include "tools/generator/kit/Paint.h"

namespace kit {

namespace {

void SelectFont(cairo_t* cr, double size) {
    cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
    cairo_set_font_size(cr, size);
    // Whatever the machine's font settings say, outlines come out the same.
    cairo_font_options_t* options = cairo_font_options_create();
    cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_GRAY);
    cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
    cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
    cairo_set_font_options(cr, options);
    cairo_font_options_destroy(options);
}

}  // namespace

double TextPath(cairo_t* cr, const std::string& text, Point centre, double size) {
    SelectFont(cr, size);
    cairo_text_extents_t extents;
    cairo_text_extents(cr, text.c_str(), &extents);
    cairo_text_extents_t capital;
    cairo_text_extents(cr, "H", &capital);
    cairo_move_to(cr, centre.x - extents.width / 2 - extents.x_bearing,
                  centre.y - capital.height / 2 - capital.y_bearing);
    cairo_text_path(cr, text.c_str());
    return extents.width;
}

void Lettering(cairo_t* cr, const std::string& text, Point centre, const LetteringStyle& style) {
    if (style.drop > 0) {
        TextPath(cr, text, centre + Point{style.drop, style.drop}, style.size);
        PaintFlat(cr, kOutline, style.outline);
    }
    TextPath(cr, text, centre, style.size);
    PaintShape(cr, style.tone, style.outline, Shading{0.14, 0.07});
}

void ReleaseFonts() {
    cairo_debug_reset_static_data();
    FcFini();
}

}  // namespace kit
