/*
 * Turns text into cairo outlines in one fixed face and paints them. The path and measuring
 * functions first select the font, which checks once that the face is installed and ends the
 * program if not. Lettering passes TextPath to PaintLettering as a callback, because the painting
 * may need the same outlines several times.
 */
#include "tools/generator/kit/Lettering.h"

#include <fontconfig/fontconfig.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "tools/generator/kit/Paint.h"

namespace kit {

namespace {

// A fat, rounded display face; it comes in one weight only, so none is
// asked for that fontconfig would make up.
constexpr const char* kFace = "Leckerli One";

// Fontconfig quietly puts another face in place of a missing one, which would
// draw other letters on another machine: stop instead.
void RequireFace() {
    // The static makes the lookup run once per process; later calls only read the result.
    static const bool found = [] {
        FcPattern* pattern = FcNameParse(reinterpret_cast<const FcChar8*>(kFace));
        // Both substitutions have to come before FcFontMatch, which expects a completed pattern.
        FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
        FcDefaultSubstitute(pattern);
        FcResult result = FcResultNoMatch;
        FcPattern* match = FcFontMatch(nullptr, pattern, &result);
        FcChar8* family = nullptr;
        // family points into match, so it is copied into a string and compared before match is
        // destroyed. The && order keeps a null match from being read.
        const bool same = match &&
                          FcPatternGetString(match, FC_FAMILY, 0, &family) == FcResultMatch &&
                          std::string(reinterpret_cast<const char*>(family)) == kFace;
        if (match)
            FcPatternDestroy(match);
        FcPatternDestroy(pattern);
        return same;
    }();
    if (!found) {
        std::fprintf(stderr,
                     "the font \"%s\" is not installed (Debian: fonts-leckerli-one); "
                     "scripts/install-deps installs it\n",
                     kFace);
        std::exit(1);
    }
}

// Must come before measuring, since extents depend on the size and font options set here. The
// settings stay on cr afterwards.
void SelectFont(cairo_t* cr, double size) {
    RequireFace();
    cairo_select_font_face(cr, kFace, CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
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
    // The bearing is taken off so that the ink is centred, not the pen: width 100, bearing 4 and
    // centre 200 start the pen at 146 and the ink at 150. Using "H" for the height keeps words
    // with and without descenders on the same baseline.
    cairo_move_to(cr, centre.x - extents.width / 2 - extents.x_bearing,
                  centre.y - capital.height / 2 - capital.y_bearing);
    cairo_text_path(cr, text.c_str());
    return extents.width;
}

double TextPathAt(cairo_t* cr, const std::string& text, Point origin, double size) {
    SelectFont(cr, size);
    cairo_text_extents_t extents;
    cairo_text_extents(cr, text.c_str(), &extents);
    cairo_move_to(cr, origin.x, origin.y);
    cairo_text_path(cr, text.c_str());
    return extents.x_advance;
}

double CapitalHeight(cairo_t* cr, double size) {
    SelectFont(cr, size);
    cairo_text_extents_t capital;
    cairo_text_extents(cr, "H", &capital);
    return -capital.y_bearing;
}

// path runs one to three times, as every paint consumes what it added, so it must add the same
// outlines at each call.
void PaintLettering(cairo_t* cr, const LetteringStyle& style,
                    const std::function<void(Point offset)>& path) {
    // The fill painted last hides the inner half of the stroke, so an outline of 4 is stroked 8
    // wide to leave 4 showing.
    const double outline = style.outlineOutside ? 2 * style.outline : style.outline;
    if (style.drop > 0) {
        path({style.drop, style.drop});
        PaintFlat(cr, kOutline, outline);
    }
    path({0, 0});
    if (!style.outlineOutside) {
        PaintShape(cr, style.tone, outline, Shading{0.14, 0.07});
        return;
    }
    StrokePath(cr, kOutline, outline);
    path({0, 0});
    PaintShape(cr, style.tone, 0, Shading{0.14, 0.07});
}

void Lettering(cairo_t* cr, const std::string& text, Point centre, const LetteringStyle& style) {
    PaintLettering(cr, style,
                   [&](Point offset) { TextPath(cr, text, centre + offset, style.size); });
}

void ReleaseFonts() {
    // Cairo goes first, as its cached fonts can still hold fontconfig objects that FcFini expects
    // to be released.
    cairo_debug_reset_static_data();
    FcFini();
}

}  // namespace kit
