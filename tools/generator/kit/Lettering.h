// Big cartoon lettering in DejaVu Sans Bold: shaded letters with a thick dark
// outline, laid out the same on every machine (no hinting).
#pragma once

#include <cairo.h>

#include <string>

#include "tools/generator/kit/Geometry.h"
#include "tools/generator/kit/Palette.h"

namespace kit {

struct LetteringStyle {
    double size = 48;  // font size in pixels
    Tone tone = tones::kGold;
    double outline = 4;
    double drop = 0;  // a dark copy this far below and right, for depth
};

// Adds the text's outlines to the path, centred on centre (horizontally on the
// text's width, vertically on its capital height). Returns its width.
double TextPath(cairo_t* cr, const std::string& text, Point centre, double size);
void Lettering(cairo_t* cr, const std::string& text, Point centre, const LetteringStyle& style);

// Frees Cairo's and fontconfig's caches, so that a program leaves nothing
// for the leak checker; call it last, when nothing is drawn any more.
void ReleaseFonts();

}  // namespace kit
