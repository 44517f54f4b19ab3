// Kobi's face in a round gold frame: the HUD's portrait and the game's icon.
#pragma once

#include <cairo.h>

namespace hud {
// Fills a square of the given size from the origin; loop (0 up to 1) runs his
// blink and smile.
void DrawPortrait(cairo_t* cr, double size, double loop);
}  // namespace hud
