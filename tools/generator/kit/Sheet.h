// Sheets and their frames: a picture group lists, for each sheet it makes, a
// function that draws one frame; the kit lays the frames out as the game reads
// them (manifest::LayoutOf), each in its own transparent, clipped cell, and
// writes the PNG.
#pragma once

#include <cairo.h>

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "assets/AssetManifest.h"
#include "tools/generator/kit/Geometry.h"

namespace kit {

// One frame being drawn. The origin is the frame's top-left corner and the
// drawing is clipped to the frame.
struct Cell {
    cairo_t* cr = nullptr;
    int index = 0;
    int count = 1;
    int width = 0;
    int height = 0;
    Rect box;  // the collision box in frame pixels; empty when the sheet has none
    Point hotSpot;
    double outline = 2;  // the outline width for this frame size

    // For loops: 0 at the first frame, just short of 1 at the last, so the
    // last frame flows into the first.
    double Loop() const { return double(index) / count; }
    // For animations that play once: 0 at the first frame, 1 at the last.
    double Progress() const { return count > 1 ? double(index) / (count - 1) : 0; }
};

using DrawFrame = std::function<void(const Cell&)>;

struct SheetArt {
    int sheet;  // catalogue index
    DrawFrame draw;
};

struct PictureArt {
    manifest::Picture picture;
    DrawFrame draw;
};

// A picture of a list by its file's name without ".png" in the list's
// folder, looked up at compile time: a name that is not in the game's tables
// does not compile.
template <size_t N>
consteval const manifest::Picture& FindPicture(const std::array<manifest::Picture, N>& pictures,
                                               std::string_view folder, std::string_view name) {
    for (const manifest::Picture& picture : pictures) {
        const std::string_view path = picture.path;
        if (path.size() == folder.size() + name.size() + 4 && path.starts_with(folder) &&
            path.substr(folder.size(), name.size()) == name && path.ends_with(".png"))
            return picture;
    }
    throw "no such picture";
}
// IntroPicture("planet") is the intro's planet.png.
consteval const manifest::Picture& IntroPicture(std::string_view name) {
    return FindPicture(manifest::kIntroPictures, "GameImages\\Intro\\", name);
}
// MenuPicture("pil") is the menu's pil.png.
consteval const manifest::Picture& MenuPicture(std::string_view name) {
    return FindPicture(manifest::kMenuPictures, "GameImages\\MenuImages\\", name);
}

// Draws a plain opaque black picture: the menu's and the intro's black bars,
// and the intro's fader.
void Black(const Cell& cell);

// Where a sheet or picture goes below the data folder: "/" for "\", and the
// catalogue's names get ".png".
std::string OutputPath(const manifest::Sheet& sheet);
std::string OutputPath(const manifest::Picture& picture);

// Writes the surface as a PNG file, creating its folder. It is written beside
// the target and renamed, so that an interrupted build never leaves a
// half-written picture that looks up to date.
bool WritePng(cairo_surface_t* surface, const std::filesystem::path& file);

// Draws every frame of a picture of the given layout into one image surface.
cairo_surface_t* RenderFrames(int frameWidth, int frameHeight, int frameCount,
                              const manifest::TextureLayout& layout, Rect box, Point hotSpot,
                              const DrawFrame& draw);

// The program of one picture group: "PROGRAM OUTDIR [PATH...]" writes the
// group's pictures below OUTDIR. The paths, when given, are the files the
// build expects from the group, and must be exactly the ones it draws.
int RunGroup(int argc, char** argv, const std::vector<SheetArt>& sheets,
             const std::vector<PictureArt>& pictures = {});

}  // namespace kit
