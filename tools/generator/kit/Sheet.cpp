/*
 * Runs a picture group from command line to PNG files. RunGroup turns the sheets and the loose
 * pictures into one list of jobs, compares their paths with those the build named, and only then
 * draws and writes them one after another. RenderFrames calls the group's draw function once per
 * frame on a shared surface, and WritePng puts the finished surface in place. Paths are relative
 * with forward slashes throughout, since they are compared as text.
 */
#include "tools/generator/kit/Sheet.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <set>

#include "tools/generator/kit/Lettering.h"
#include "tools/generator/kit/Paint.h"
#include "tools/generator/kit/Placement.h"

namespace kit {

namespace {

std::string WithSlashes(std::string_view path) {
    std::string result(path);
    std::replace(result.begin(), result.end(), '\\', '/');
    return result;
}

// What WriteAll needs for one file, whether it came from a sheet or a picture. draw points into
// the caller's art lists, so those must outlive the jobs; in RunGroup they do.
struct Job {
    std::string path;
    int frameWidth, frameHeight, frameCount;
    manifest::TextureLayout layout;
    Placement placement;
    const DrawFrame* draw;
};

std::vector<Job> JobsOf(const std::vector<SheetArt>& sheets,
                        const std::vector<PictureArt>& pictures) {
    std::vector<Job> jobs;
    for (const SheetArt& art : sheets) {
        // at() throws for an index outside the catalogue. The same index picks the placement
        // below, which works because both tables have the same length.
        const manifest::Sheet& sheet = manifest::kCatalogue.at(size_t(art.sheet));
        jobs.push_back({OutputPath(sheet), sheet.frameWidth, sheet.frameHeight, sheet.frameCount,
                        manifest::LayoutOf(sheet), kPlacements.at(size_t(art.sheet)), &art.draw});
    }
    for (const PictureArt& art : pictures) {
        const manifest::Picture& p = art.picture;
        // A loose picture has no placement, so its draw function gets an empty box and a hot spot
        // at 0, 0.
        jobs.push_back({OutputPath(p), p.frameWidth, p.frameHeight, p.frameCount,
                        manifest::LayoutOf(p), Placement{}, &art.draw});
    }
    return jobs;
}

// The build names the files it expects; a group that draws other ones is out
// of step with its CMake list.
bool MatchesExpected(const std::vector<Job>& jobs, int argc, char** argv, const char* program) {
    // argv[1] is the output folder and the expected paths start at argv[2]; without them there is
    // nothing to compare.
    if (argc <= 2)
        return true;
    // Sets make the order of the paths irrelevant. Both directions are checked to the end, so one
    // run reports every mismatch.
    std::set<std::string> expected(argv + 2, argv + argc);
    std::set<std::string> drawn;
    for (const Job& job : jobs)
        drawn.insert(job.path);
    bool same = true;
    for (const std::string& path : expected) {
        if (!drawn.contains(path)) {
            std::fprintf(stderr, "%s: the build expects %s, which this group does not draw\n",
                         program, path.c_str());
            same = false;
        }
    }
    for (const std::string& path : drawn) {
        if (!expected.contains(path)) {
            std::fprintf(stderr, "%s: draws %s, which the build does not list for it\n", program,
                         path.c_str());
            same = false;
        }
    }
    return same;
}

// Stops at the first file that cannot be written; pictures written before it stay.
int WriteAll(const std::vector<Job>& jobs, const std::filesystem::path& folder,
             const char* program) {
    for (const Job& job : jobs) {
        const Rect box = job.placement.HasBox() ? job.placement.FrameBox() : Rect{};
        const Point hotSpot{double(job.placement.hotX), double(job.placement.hotY)};
        cairo_surface_t* surface = RenderFrames(job.frameWidth, job.frameHeight, job.frameCount,
                                                job.layout, box, hotSpot, *job.draw);
        const bool written = WritePng(surface, folder / job.path);
        // Destroyed before the result is looked at, so the surface is freed on failure too.
        cairo_surface_destroy(surface);
        if (!written) {
            std::fprintf(stderr, "%s: cannot write %s below %s\n", program, job.path.c_str(),
                         folder.c_str());
            return 1;
        }
    }
    return 0;
}

}  // namespace

bool WritePng(cairo_surface_t* surface, const std::filesystem::path& file) {
    std::error_code error;
    // The error is not looked at here: without the folder, the PNG write below fails and reports
    // it.
    std::filesystem::create_directories(file.parent_path(), error);
    const std::filesystem::path partial = file.string() + ".partial";
    if (cairo_surface_write_to_png(surface, partial.c_str()) != CAIRO_STATUS_SUCCESS)
        return false;
    // Replaces an existing picture in one step, and sets or clears error for the result. The
    // partial file lies in the same folder, so the rename does not cross file systems.
    std::filesystem::rename(partial, file, error);
    return !error;
}

void Black(const Cell& cell) {
    cairo_set_source_rgb(cell.cr, 0, 0, 0);
    cairo_paint(cell.cr);
}

std::string OutputPath(const manifest::Sheet& sheet) {
    return WithSlashes(sheet.name) + ".png";
}
std::string OutputPath(const manifest::Picture& picture) {
    return WithSlashes(picture.path);
}

// The caller owns the returned surface and must destroy it. A new ARGB32 surface is fully
// transparent, so whatever draw leaves alone stays see-through.
cairo_surface_t* RenderFrames(int frameWidth, int frameHeight, int frameCount,
                              const manifest::TextureLayout& layout, Rect box, Point hotSpot,
                              const DrawFrame& draw) {
    cairo_surface_t* surface =
        cairo_image_surface_create(CAIRO_FORMAT_ARGB32, layout.width, layout.height);
    cairo_t* cr = cairo_create(surface);
    for (int i = 0; i < frameCount; ++i) {
        cairo_save(cr);
        // Frames fill the rows from left to right: with 4 columns, frame 6 lands in column 2 of
        // row 1.
        cairo_translate(cr, (i % layout.columns) * frameWidth, (i / layout.columns) * frameHeight);
        cairo_rectangle(cr, 0, 0, frameWidth, frameHeight);
        cairo_clip(cr);
        draw(Cell{cr, i, frameCount, frameWidth, frameHeight, box, hotSpot,
                  OutlineWidth(std::min(frameWidth, frameHeight))});
        cairo_restore(cr);
        // cairo_restore brings back the matrix and the clip but not the path, so a path left over
        // by one frame would otherwise be painted in the next.
        cairo_new_path(cr);
    }
    cairo_destroy(cr);
    return surface;
}

// Returns the exit code: 2 for a missing folder argument, 1 for a path mismatch or a failed write,
// 0 when every picture is written. A mismatch ends the run before anything is drawn.
int RunGroup(int argc, char** argv, const std::vector<SheetArt>& sheets,
             const std::vector<PictureArt>& pictures) {
    const char* program = argc > 0 ? argv[0] : "generator";
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s OUTDIR [PATH...]\n", program);
        return 2;
    }
    const std::vector<Job> jobs = JobsOf(sheets, pictures);
    if (!MatchesExpected(jobs, argc, argv, program))
        return 1;
    const int result = WriteAll(jobs, argv[1], program);
    ReleaseFonts();
    return result;
}

}  // namespace kit
