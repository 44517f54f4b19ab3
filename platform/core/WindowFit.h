// The size and place of the game's window, and how the screen is scaled in it.
#pragma once

#include "platform/core/Settings.h"

namespace platform {

// A rectangle of the desktop, in pixels.
struct DesktopRect {
    int x, y, w, h;
    bool operator==(const DesktopRect&) const = default;
};

// The window's place when it opens: the remembered size when it fits the
// usable area (the desktop less its panels) with room for a title bar, else
// the largest window of the screen's shape, up to the screen's own size,
// that does; at the remembered place moved inside the usable area, or
// centred in it.
DesktopRect FitWindow(const WindowPlace& wanted, const DesktopRect& usable, int screenWidth,
                      int screenHeight);

// Whether the screen is enlarged by a whole number into an output of this
// size: with sharp scaling, whenever the output holds it at least once (a
// smaller one shrinks it as smooth scaling does).
bool WholeScaleFits(int outputWidth, int outputHeight, int screenWidth, int screenHeight,
                    Scaling scaling);

}  // namespace platform
