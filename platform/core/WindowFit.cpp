#include "platform/core/WindowFit.h"

#include <algorithm>

namespace platform {
namespace {
// Room left for the window's frame and title bar, which the desktop adds.
constexpr int kFrameWidth = 16;
constexpr int kFrameHeight = 48;
constexpr int kSmallestWidth = 320;
constexpr int kSmallestHeight = 240;

// Along one axis: the wanted place kept inside the area, or centred in it;
// the start of the area when the window is larger.
int Placed(std::optional<int> wanted, int start, int length, int size) {
    const int last = std::max(start, start + length - size);
    return wanted ? std::clamp(*wanted, start, last) : std::max(start, start + (length - size) / 2);
}
}  // namespace

DesktopRect FitWindow(const WindowPlace& wanted, const DesktopRect& usable, int screenWidth,
                      int screenHeight) {
    const int roomWidth = std::max(usable.w - kFrameWidth, kSmallestWidth);
    const int roomHeight = std::max(usable.h - kFrameHeight, kSmallestHeight);
    int width = wanted.width, height = wanted.height;
    if (width <= 0 || height <= 0 || width > roomWidth || height > roomHeight) {
        const double scale =
            std::min({1.0, double(roomWidth) / screenWidth, double(roomHeight) / screenHeight});
        width = int(screenWidth * scale);
        height = int(screenHeight * scale);
    }
    return DesktopRect{Placed(wanted.x, usable.x, usable.w, width),
                       Placed(wanted.y, usable.y, usable.h, height), width, height};
}

bool WholeScaleFits(int outputWidth, int outputHeight, int screenWidth, int screenHeight,
                    Scaling scaling) {
    return scaling == Scaling::Sharp && outputWidth >= screenWidth && outputHeight >= screenHeight;
}

}  // namespace platform
