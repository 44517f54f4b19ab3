// Ground cells: earth or rock with its open edges drawn, grass or moss on
// top, and the lava that glows in cracked rock.
#pragma once

#include <cairo.h>

#include <string>

#include "tools/levels/GroundShape.h"
#include "tools/levels/tiles/Palette.h"

// key seeds the scatter of stones, so each picture differs a little.
void PaintGround(cairo_t* cr, const Palette& palette, const GroundShape& shape,
                 const std::string& key);
// Cracks whose glow pulses once over the frames.
void PaintLava(cairo_t* cr, const Palette& palette, int frame, int frames);
