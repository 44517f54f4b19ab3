// Contact sheets: one PNG per picture group, every animation's frames side by
// side on a neutral background, each frame's collision box outlined (magenta)
// and its hot spot marked (cyan); screen-sized pictures are shown shrunk.
// Reads the pictures the build has made.
//
//     roz-contact-sheets DATADIR OUTDIR
#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "assets/AssetManifest.h"
#include "tools/generator/kit/Lettering.h"
#include "tools/generator/kit/Placement.h"
#include "tools/generator/kit/Sheet.h"

namespace {

struct Group {
    const char* name;
    std::vector<int> sheets;
    std::vector<manifest::Picture> pictures;
};

const std::vector<Group>& Groups() {
    static const std::vector<Group> groups{
        {"hero", {0, 1, 2, 3, 13, 53}, {}},
        {"shots", {4, 5, 6, 35, 36}, {}},
        {"beast", {7, 8, 9, 10, 11, 12}, {}},
        {"tower", {51, 52, 49, 48, 55, 50}, {}},
        {"poison-slime", {17, 18, 20, 19, 14, 15, 16}, {}},
        {"bounce-slime", {43, 39, 41, 40, 42, 44}, {}},
        {"water", {21, 22, 23, 24, 25, 26, 27}, {}},
        {"fire", {29, 30, 31, 32, 33, 34, 38, 28, 37}, {}},
        {"climber", {46, 47, 45}, {}},
        {"hud", {54}, {manifest::kHudPictures.begin(), manifest::kHudPictures.end()}},
        {"menu", {}, {manifest::kMenuPictures.begin(), manifest::kMenuPictures.end()}},
        {"intro", {}, {manifest::kIntroPictures.begin(), manifest::kIntroPictures.end()}},
    };
    return groups;
}

constexpr int kMargin = 12;
constexpr int kGap = 4;
constexpr int kLabelHeight = 22;
constexpr int kMaxRowWidth = 2100;
// Small frames are enlarged to about this size; screen-sized ones shrunk to it.
constexpr int kSmallFrame = 128;
constexpr int kLargeFrame = 384;

double ScaleFor(int frameWidth, int frameHeight) {
    const int longest = std::max(frameWidth, frameHeight);
    if (longest > kLargeFrame)
        return double(kLargeFrame) / longest;
    return std::clamp(kSmallFrame / longest, 1, 4);
}

// One animation as laid out on the contact sheet.
struct Strip {
    std::string label;
    cairo_surface_t* image = nullptr;  // null when the file is missing or unreadable
    int frameWidth = 0, frameHeight = 0, frameCount = 1;
    kit::Placement placement;
    double scale = 1;
    int perRow = 1;

    int CellWidth() const { return int(std::lround(frameWidth * scale)); }
    int CellHeight() const { return int(std::lround(frameHeight * scale)); }
    int Rows() const { return (frameCount + perRow - 1) / perRow; }
    double FramesWidth() const { return std::min(frameCount, perRow) * (CellWidth() + kGap); }
    int Height() const { return kLabelHeight + Rows() * (CellHeight() + kGap); }
};

Strip MakeStrip(const std::filesystem::path& data, const std::string& path, std::string label,
                int frameWidth, int frameHeight, int frameCount, kit::Placement placement) {
    Strip strip{std::move(label), nullptr, frameWidth, frameHeight, frameCount, placement};
    const std::string file = (data / path).string();
    cairo_surface_t* image = cairo_image_surface_create_from_png(file.c_str());
    if (cairo_surface_status(image) == CAIRO_STATUS_SUCCESS) {
        strip.image = image;
    } else {
        std::fprintf(stderr, "roz-contact-sheets: cannot read %s\n", file.c_str());
        cairo_surface_destroy(image);
    }
    strip.scale = ScaleFor(frameWidth, frameHeight);
    strip.perRow = std::max(1, (kMaxRowWidth - 2 * kMargin) / (strip.CellWidth() + kGap));
    return strip;
}

std::vector<Strip> StripsOf(const Group& group, const std::filesystem::path& data) {
    std::vector<Strip> strips;
    for (int index : group.sheets) {
        const manifest::Sheet& sheet = manifest::kCatalogue[size_t(index)];
        const std::string label = std::to_string(index) + "  " + std::string(sheet.name) + "  " +
                                  std::to_string(sheet.frameCount) + " frames at " +
                                  std::to_string(sheet.fps) + " fps";
        strips.push_back(MakeStrip(data, kit::OutputPath(sheet), label, sheet.frameWidth,
                                   sheet.frameHeight, sheet.frameCount,
                                   kit::kPlacements[size_t(index)]));
    }
    for (const manifest::Picture& picture : group.pictures) {
        std::string label(picture.path);
        if (picture.frameCount > 1) {
            label += "  " + std::to_string(picture.frameCount) + " frames at " +
                     std::to_string(picture.fps) + " fps";
        }
        strips.push_back(MakeStrip(data, kit::OutputPath(picture), label, picture.frameWidth,
                                   picture.frameHeight, picture.frameCount, kit::Placement{}));
    }
    return strips;
}

void LabelFont(cairo_t* cr) {
    cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(cr, 13);
}

double LabelWidth(const std::string& text) {
    cairo_surface_t* scratch = cairo_image_surface_create(CAIRO_FORMAT_A8, 1, 1);
    cairo_t* cr = cairo_create(scratch);
    LabelFont(cr);
    cairo_text_extents_t extents;
    cairo_text_extents(cr, text.c_str(), &extents);
    cairo_destroy(cr);
    cairo_surface_destroy(scratch);
    return extents.x_advance;
}

void Label(cairo_t* cr, const std::string& text, double x, double y) {
    LabelFont(cr);
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_move_to(cr, x, y + 15);
    cairo_show_text(cr, text.c_str());
}

void DrawFrame(cairo_t* cr, const Strip& strip, int frame, double x, double y) {
    const double w = strip.CellWidth(), h = strip.CellHeight();
    cairo_set_source_rgb(cr, 0.53, 0.55, 0.58);
    cairo_rectangle(cr, x, y, w, h);
    cairo_fill(cr);
    if (!strip.image) {
        cairo_set_source_rgb(cr, 0.8, 0.1, 0.1);
        cairo_rectangle(cr, x, y, w, h);
        cairo_fill(cr);
        return;
    }
    const int columns = std::max(1, cairo_image_surface_get_width(strip.image) / strip.frameWidth);
    cairo_save(cr);
    cairo_rectangle(cr, x, y, w, h);
    cairo_clip(cr);
    cairo_translate(cr, x, y);
    cairo_scale(cr, strip.scale, strip.scale);
    cairo_set_source_surface(cr, strip.image, -(frame % columns) * strip.frameWidth,
                             -(frame / columns) * strip.frameHeight);
    cairo_pattern_set_filter(cairo_get_source(cr),
                             strip.scale >= 1 ? CAIRO_FILTER_NEAREST : CAIRO_FILTER_GOOD);
    cairo_paint(cr);
    cairo_restore(cr);

    const double s = strip.scale;
    if (strip.placement.HasBox()) {
        const kit::Rect box = strip.placement.FrameBox();
        cairo_set_source_rgb(cr, 1, 0, 1);
        cairo_set_line_width(cr, 1);
        cairo_rectangle(cr, x + box.x * s + 0.5, y + box.y * s + 0.5, box.width * s - 1,
                        box.height * s - 1);
        cairo_stroke(cr);
    }
    const double hx = x + strip.placement.hotX * s, hy = y + strip.placement.hotY * s;
    cairo_set_source_rgb(cr, 0, 1, 1);
    cairo_move_to(cr, hx - 4, hy + 0.5);
    cairo_line_to(cr, hx + 5, hy + 0.5);
    cairo_move_to(cr, hx + 0.5, hy - 4);
    cairo_line_to(cr, hx + 0.5, hy + 5);
    cairo_stroke(cr);
}

// Strips stand side by side while they fit in a row, so that a group of
// single pictures makes a sheet and not a column.
struct Layout {
    std::vector<kit::Point> places;
    int width = 400;
    int height = 0;
};

Layout FlowLayout(const std::vector<Strip>& strips) {
    Layout layout;
    double x = kMargin, y = kMargin, rowHeight = 0;
    for (const Strip& strip : strips) {
        const double width = std::max(strip.FramesWidth(), LabelWidth(strip.label));
        if (x > kMargin && x + width > kMaxRowWidth - kMargin) {
            x = kMargin;
            y += rowHeight + kMargin;
            rowHeight = 0;
        }
        layout.places.push_back({x, y});
        layout.width = std::max(layout.width, int(x + width) + kMargin);
        rowHeight = std::max(rowHeight, double(strip.Height()));
        x += width + kMargin;
    }
    layout.height = int(y + rowHeight) + kMargin;
    return layout;
}

bool WriteGroup(const Group& group, const std::filesystem::path& data,
                const std::filesystem::path& out) {
    std::vector<Strip> strips = StripsOf(group, data);
    const Layout layout = FlowLayout(strips);
    cairo_surface_t* surface =
        cairo_image_surface_create(CAIRO_FORMAT_RGB24, layout.width, layout.height);
    cairo_t* cr = cairo_create(surface);
    cairo_set_source_rgb(cr, 0.42, 0.44, 0.47);
    cairo_paint(cr);
    for (size_t n = 0; n < strips.size(); ++n) {
        const Strip& strip = strips[n];
        const kit::Point at = layout.places[n];
        Label(cr, strip.label, at.x, at.y);
        for (int i = 0; i < strip.frameCount; ++i) {
            DrawFrame(cr, strip, i, at.x + (i % strip.perRow) * (strip.CellWidth() + kGap),
                      at.y + kLabelHeight + (i / strip.perRow) * (strip.CellHeight() + kGap));
        }
        if (strip.image)
            cairo_surface_destroy(strip.image);
    }
    cairo_destroy(cr);
    const std::string file = (out / (std::string(group.name) + ".png")).string();
    const bool written = cairo_surface_write_to_png(surface, file.c_str()) == CAIRO_STATUS_SUCCESS;
    cairo_surface_destroy(surface);
    if (written)
        std::printf("%s\n", file.c_str());
    else
        std::fprintf(stderr, "roz-contact-sheets: cannot write %s\n", file.c_str());
    return written;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: roz-contact-sheets DATADIR OUTDIR\n");
        return 2;
    }
    std::error_code error;
    std::filesystem::create_directories(argv[2], error);
    bool ok = true;
    for (const Group& group : Groups())
        ok = WriteGroup(group, argv[1], argv[2]) && ok;
    kit::ReleaseFonts();
    return ok ? 0 : 1;
}
