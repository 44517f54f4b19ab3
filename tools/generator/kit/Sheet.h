// Sheets and their frames: a picture group lists, for each sheet it makes, a
// function that draws one frame; the kit lays the frames out as the game reads
// them (manifest::LayoutOf), each in its own transparent, clipped cell, and
// writes the PNG.
#pragma once

#include <cairo.h>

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

// One of the intro's pictures by its file's name without ".png" ("planet");
// stops the program when the intro has no such picture.
const manifest::Picture& IntroPicture(std::string_view name);

// Where a sheet or picture goes below the data folder: "/" for "\", and the
// catalogue's names get ".png".
std::string OutputPath(const manifest::Sheet& sheet);
std::string OutputPath(const manifest::Picture& picture);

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
