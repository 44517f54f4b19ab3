// Sizes and places of the game's window and of the screen inside it.
#pragma once

#include <SDL.h>

#include "platform/core/Settings.h"

namespace platform {

// The window's place when it opens: the remembered size when it fits the
// usable area (the desktop less its panels) with room for a title bar, else
// the largest window of the screen's shape, up to the screen's own size,
// that does; at the remembered place moved inside the usable area, or
// centred in it.
SDL_Rect FitWindow(const WindowPlace& wanted, const SDL_Rect& usable, int screenWidth,
                   int screenHeight);

// Where the screen lies inside an area: as large as fits with its shape,
// centred; sharp scaling takes a whole-number scale whenever 1 or more fits.
SDL_Rect ScreenBox(int areaWidth, int areaHeight, int screenWidth, int screenHeight,
                   Scaling scaling);

}  // namespace platform
