// Contact sheets: one PNG per picture group, every animation's frames side by
// side on a neutral background, each frame's collision box outlined (magenta)
// and its hot spot marked (cyan). Reads the pictures the build has made.
//
//     roz-contact-sheets DATADIR OUTDIR
#include <cairo.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "assets/AssetManifest.h"
#include "tools/generator/kit/Lettering.h"
#include "tools/generator/kit/Placement.h"
#include "tools/generator/kit/Sheet.h"

namespace {

// The numbers in sheets index both manifest::kCatalogue and kit::kPlacements, so the two tables
// must stay in step. Pictures have no such number and are listed whole.
struct Group {
    const char* name;
    std::vector<int> sheets;
    std::vector<manifest::Picture> pictures;
};

// Built on the first call and kept until exit, so the returned reference stays valid. Within a
// group, sheets and then pictures appear top to bottom in the order written here, which need not
// be numeric.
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
    };
    return groups;
}

constexpr int kMargin = 12;
constexpr int kGap = 4;
constexpr int kLabelHeight = 22;
constexpr int kMaxRowWidth = 2100;

// One animation as laid out on the contact sheet.
struct Strip {
    std::string label;
    cairo_surface_t* image = nullptr;  // null when the file is missing or unreadable
    int frameWidth = 0, frameHeight = 0, frameCount = 1;
    kit::Placement placement;
    int scale = 1;
    int perRow = 1;

    int CellWidth() const { return frameWidth * scale; }
    int CellHeight() const { return frameHeight * scale; }
    // Division rounded up, so a part-filled last row still counts: 7 frames at 3 per row give (7 +
    // 2) / 3 = 3 rows. perRow must be at least 1.
    int Rows() const { return (frameCount + perRow - 1) / perRow; }
    // Each row carries its own gap, the last one too. WriteGroup measures and places strips with
    // this same value, so the two passes agree.
    int Height() const { return kLabelHeight + Rows() * (CellHeight() + kGap); }
};

// Never fails: an unreadable picture still yields a strip with its full layout, which DrawFrame
// then fills with red cells.
Strip MakeStrip(const std::filesystem::path& data, const std::string& path, std::string label,
                int frameWidth, int frameHeight, int frameCount, kit::Placement placement) {
    Strip strip{std::move(label), nullptr, frameWidth, frameHeight, frameCount, placement};
    const std::string file = (data / path).string();
    // Cairo reports failure through the surface's status and not with a null pointer, so the
    // status has to be checked before the image is kept.
    cairo_surface_t* image = cairo_image_surface_create_from_png(file.c_str());
    if (cairo_surface_status(image) == CAIRO_STATUS_SUCCESS) {
        strip.image = image;
    } else {
        std::fprintf(stderr, "roz-contact-sheets: cannot read %s\n", file.c_str());
        cairo_surface_destroy(image);
    }
    // Small frames are enlarged by whole factors towards 128 pixels: a 48-pixel frame gets 128 /
    // 48 = 2, a 20-pixel one gets 6, held to 4. Frames over 128 pixels give 0, raised to 1.
    strip.scale = std::clamp(128 / std::max(frameWidth, frameHeight), 1, 4);
    // Needs scale to be set already, since CellWidth uses it. A 128-pixel cell gives 2076 / 132 =
    // 15 per row; a cell too wide for the row still gets one.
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
        strips.push_back(MakeStrip(data, kit::OutputPath(picture), std::string(picture.path),
                                   picture.frameWidth, picture.frameHeight, picture.frameCount,
                                   kit::Placement{}));
    }
    return strips;
}

// Here y is the top of the label band; the text's baseline lies 15 pixels below it, inside the 22
// pixels of kLabelHeight.
void Label(cairo_t* cr, const std::string& text, double x, double y) {
    cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(cr, 13);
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
    // Columns come from the picture's real width, so frames may wrap onto several rows in the
    // file. The lower bound of 1 keeps the divisions below valid for a picture narrower than one
    // frame.
    const int columns = std::max(1, cairo_image_surface_get_width(strip.image) / strip.frameWidth);
    cairo_save(cr);
    // The whole sheet is painted shifted, so this clip is what keeps the neighbouring frames out
    // of the cell.
    cairo_rectangle(cr, x, y, w, h);
    cairo_clip(cr);
    cairo_translate(cr, x, y);
    cairo_scale(cr, strip.scale, strip.scale);
    // After the scaling, offsets count in source pixels. Frame 5 of a sheet with 4 columns of
    // 48-pixel frames is at column 1, row 1, so the picture moves by -48, -48.
    cairo_set_source_surface(cr, strip.image, -(frame % columns) * strip.frameWidth,
                             -(frame / columns) * strip.frameHeight);
    // The filter belongs to the source pattern just set, so it must follow that call. Nearest
    // keeps enlarged pixels sharp.
    cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_NEAREST);
    cairo_paint(cr);
    // Drops the clip and the scale, so the marks below are drawn in sheet pixels and multiply by s
    // themselves.
    cairo_restore(cr);

    const double s = strip.scale;
    if (strip.placement.HasBox()) {
        const kit::Rect box = strip.placement.FrameBox();
        cairo_set_source_rgb(cr, 1, 0, 1);
        cairo_set_line_width(cr, 1);
        // The half-pixel shift centres the line on whole pixels, and the 1 taken off keeps it
        // inside the box: 10 pixels at scale 2 run from 0.5 to 19.5.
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

// Works in two passes over the same strips: the first finds the size the surface needs, the second
// draws. Returns false only when the PNG can't be written; unreadable pictures don't count.
bool WriteGroup(const Group& group, const std::filesystem::path& data,
                const std::filesystem::path& out) {
    std::vector<Strip> strips = StripsOf(group, data);
    int width = 400, height = kMargin;
    for (const Strip& strip : strips) {
        // A strip shorter than a full row claims only the cells it has: 6 frames of 128 pixels
        // need 24 + 6 * 132 = 816.
        width = std::max(width, 2 * kMargin + std::min(strip.frameCount, strip.perRow) *
                                                  (strip.CellWidth() + kGap));
        height += strip.Height() + kMargin;
    }
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, width, height);
    cairo_t* cr = cairo_create(surface);
    cairo_set_source_rgb(cr, 0.42, 0.44, 0.47);
    cairo_paint(cr);
    double y = kMargin;
    for (const Strip& strip : strips) {
        Label(cr, strip.label, kMargin, y);
        for (int i = 0; i < strip.frameCount; ++i) {
            DrawFrame(cr, strip, i, kMargin + (i % strip.perRow) * (strip.CellWidth() + kGap),
                      y + kLabelHeight + (i / strip.perRow) * (strip.CellHeight() + kGap));
        }
        y += strip.Height() + kMargin;
        // The strip owns its image through a plain pointer, so it is released here, after its last
        // frame is drawn.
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
    // WriteGroup stands left of the && so that every group is still written after one has failed.
    for (const Group& group : Groups())
        ok = WriteGroup(group, argv[1], argv[2]) && ok;
    kit::ReleaseFonts();
    return ok ? 0 : 1;
}
