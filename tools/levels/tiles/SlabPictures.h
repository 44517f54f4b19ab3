// Platforms and bridges, one piece per cell: the two ends, the middle, and a
// single piece with both ends.
#pragma once

#include <cairo.h>

#include "tools/levels/tiles/Palette.h"

struct SlabEnds {
    bool left;   // this piece ends the run on its left
    bool right;  // and on its right
};

void PaintPlatform(cairo_t* cr, const Palette& palette, SlabEnds ends);
void PaintBridge(cairo_t* cr, const Palette& palette, SlabEnds ends);
