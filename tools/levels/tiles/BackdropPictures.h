// The backdrop: square blocks of dark rock or dark woods behind everything,
// opaque, their features kept inside so that any two blocks join.
#pragma once

#include <cairo.h>

#include <string>

#include "tools/levels/tiles/Palette.h"

// kind: "cave", "glow" (rock with faint crystals) or "woods".
void PaintBackdrop(cairo_t* cr, const Palette& palette, const std::string& kind, int variant);
// The woods above, turning into cave rock below.
void PaintWoodsIntoCave(cairo_t* cr, const Palette& palette, int variant);
