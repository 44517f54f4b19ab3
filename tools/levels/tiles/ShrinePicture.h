// The goal's shrine: a stone arch on steps around a swirling portal, five
// cells wide and four high, its portal turning once over the frames.
#pragma once

#include <cairo.h>

#include "tools/levels/tiles/Palette.h"

void PaintShrine(cairo_t* cr, const Palette& palette, int frame, int frames);
