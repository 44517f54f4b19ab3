// The small pictures that dress the map: vines, stalactites and tufts in
// front of the hero, torches and crystals behind him, and water.
#pragma once

#include <cairo.h>

#include "tools/levels/tiles/Palette.h"

// Hangs from the picture's top edge, the given height down.
void PaintVine(cairo_t* cr, const Palette& palette, double height);
void PaintStalactite(cairo_t* cr, const Palette& palette, double height);
// Stands on the picture's bottom edge; kind 1 to 3.
void PaintTuft(cairo_t* cr, const Palette& palette, int kind);
void PaintTorch(cairo_t* cr, const Palette& palette, int frame, int frames);
// Grows from the bottom edge, or hangs from the top one.
void PaintCrystal(cairo_t* cr, const Palette& palette, bool hanging, int frame, int frames);
// The top cell of a pool carries its waving surface.
void PaintWater(cairo_t* cr, const Palette& palette, bool surface, int frame, int frames);
