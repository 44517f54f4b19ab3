// Big cartoon lettering in Leckerli One, a fat display face: shaded letters
// with a thick dark outline, laid out the same on every machine (no hinting).
#pragma once

#include <cairo.h>

#include <functional>
#include <string>

#include "tools/generator/kit/Geometry.h"
#include "tools/generator/kit/Palette.h"

namespace kit {

struct LetteringStyle {
    double size = 48;  // font size in pixels
    Tone tone = tones::kGold;
    double outline = 4;
    double drop = 0;  // a dark copy this far below and right, for depth
    // Round the outside of the letters only, so that small lettering keeps
    // its weight; otherwise centred on their edges.
    bool outlineOutside = false;
};

// Adds the text's outlines to the path, centred on centre (horizontally on the
// text's width, vertically on its capital height). Returns its width.
double TextPath(cairo_t* cr, const std::string& text, Point centre, double size);
void Lettering(cairo_t* cr, const std::string& text, Point centre, const LetteringStyle& style);
// Paints lettering in the style; path(offset) adds the letters' outlines
// moved by offset, for lettering laid out by the caller.
void PaintLettering(cairo_t* cr, const LetteringStyle& style,
                    const std::function<void(Point offset)>& path);
// Adds the text's outlines with its baseline starting at origin, for laying
// out letter by letter. Returns how far the pen moves (the advance).
double TextPathAt(cairo_t* cr, const std::string& text, Point origin, double size);
// The height of a capital letter at this size.
double CapitalHeight(cairo_t* cr, double size);

// Frees Cairo's and fontconfig's caches, so that a program leaves nothing
// for the leak checker; call it last, when nothing is drawn any more.
void ReleaseFonts();

}  // namespace kit
