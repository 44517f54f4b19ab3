// The game's icon for the desktop: Kobi's portrait from the HUD, drawn once as
// vectors and written as a PNG of every size of the hicolor icon theme and as
// an SVG.
//
//     roz-icon OUTDIR NAME SIZE...
//
// writes OUTDIR/hicolor/<SIZE>x<SIZE>/apps/NAME.png for each size and
// OUTDIR/hicolor/scalable/apps/NAME.svg.
#include <cairo-svg.h>
#include <cairo.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "tools/generator/groups/hud/Portrait.h"
#include "tools/generator/kit/Sheet.h"

namespace {

// The portrait's own size, at which its outlines were drawn.
constexpr double kDrawnSize = 128;
constexpr int kLargestSize = 1024;

// Painting the recording scaled scales its outlines with it.
void PaintScaled(cairo_surface_t* drawing, cairo_surface_t* target, double size) {
    cairo_t* cr = cairo_create(target);
    cairo_scale(cr, size / kDrawnSize, size / kDrawnSize);
    cairo_set_source_surface(cr, drawing, 0, 0);
    cairo_paint(cr);
    cairo_destroy(cr);
}

bool WritePngOfSize(cairo_surface_t* drawing, int size, const std::filesystem::path& file) {
    cairo_surface_t* image = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, size, size);
    PaintScaled(drawing, image, size);
    const bool written = kit::WritePng(image, file);
    cairo_surface_destroy(image);
    return written;
}

bool WriteSvg(cairo_surface_t* drawing, const std::filesystem::path& file) {
    std::error_code error;
    std::filesystem::create_directories(file.parent_path(), error);
    const std::filesystem::path partial = file.string() + ".partial";
    cairo_surface_t* svg = cairo_svg_surface_create(partial.c_str(), kDrawnSize, kDrawnSize);
    PaintScaled(drawing, svg, kDrawnSize);
    cairo_surface_finish(svg);
    const bool drawn = cairo_surface_status(svg) == CAIRO_STATUS_SUCCESS;
    cairo_surface_destroy(svg);
    if (drawn)
        std::filesystem::rename(partial, file, error);
    return drawn && !error;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s OUTDIR NAME SIZE...\n", argv[0]);
        return 2;
    }
    const std::filesystem::path theme = std::filesystem::path(argv[1]) / "hicolor";
    const std::string name = argv[2];
    const cairo_rectangle_t extents{0, 0, kDrawnSize, kDrawnSize};
    cairo_surface_t* drawing = cairo_recording_surface_create(CAIRO_CONTENT_COLOR_ALPHA, &extents);
    cairo_t* cr = cairo_create(drawing);
    hud::DrawPortrait(cr, kDrawnSize, 0);
    cairo_destroy(cr);
    bool written = WriteSvg(drawing, theme / "scalable/apps" / (name + ".svg"));
    for (int i = 3; written && i < argc; ++i) {
        const int size = std::atoi(argv[i]);
        const std::string folder = std::string(argv[i]) + "x" + argv[i];
        written = size > 0 && size <= kLargestSize &&
                  WritePngOfSize(drawing, size, theme / folder / "apps" / (name + ".png"));
    }
    cairo_surface_destroy(drawing);
    if (!written) {
        std::fprintf(stderr, "%s: cannot write the icons below %s\n", argv[0], argv[1]);
        return 1;
    }
    return 0;
}
