// The window's first size and place on the desktop, and when sharp scaling
// takes whole-number scales.
#include <gtest/gtest.h>

#include "platform/core/WindowFit.h"

namespace {

using platform::Scaling;
using platform::WindowPlace;

// On the laptop 741 - 48 = 693 rows remain, and 693 * 4 / 3 = 924 keeps the 1024x768 shape;
// centred, y is 27 + (741 - 693) / 2 = 51.
TEST(WindowFitTest, TheWindowFitsTheUsableAreaWithRoomForItsTitleBar) {
    const struct {
        const char* what;
        platform::DesktopRect usable;
        // Size comes first, then place, the reverse of DesktopRect; an empty place means centred,
        // so x = (1920 - 640) / 2 = 640.
        WindowPlace wanted;
        // A remembered place is pulled inside the usable area: x 5000 becomes 1920 - 800 = 1120.
        // On the tiny desktop a smallest size wins over fitting, 240 rows on 200.
        platform::DesktopRect expected;
    } cases[] = {
        {"a large desktop", {0, 0, 1920, 1080}, {}, {448, 156, 1024, 768}},
        {"a laptop of 1366x768 with a top panel", {0, 27, 1366, 741}, {}, {221, 51, 924, 693}},
        {"a second display", {1920, 0, 1280, 1024}, {}, {2048, 128, 1024, 768}},
        {"a remembered window that fits",
         {0, 0, 1920, 1080},
         {800, 600, 30, 50},
         {30, 50, 800, 600}},
        {"a remembered window too large", {0, 27, 1366, 741}, {1366, 768, 0, 0}, {0, 27, 924, 693}},
        {"a place off the desktop",
         {0, 0, 1920, 1080},
         {800, 600, 5000, -300},
         {1120, 0, 800, 600}},
        {"only a size", {0, 0, 1920, 1080}, {640, 480, {}, {}}, {640, 300, 640, 480}},
        {"a tiny desktop", {0, 0, 320, 200}, {}, {0, 0, 320, 240}},
    };
    for (const auto& c : cases) {
        const platform::DesktopRect fitted = platform::FitWindow(c.wanted, c.usable, 1024, 768);
        EXPECT_TRUE(fitted == c.expected)
            << c.what << ": " << fitted.x << "," << fitted.y << " " << fitted.w << "x" << fitted.h;
    }
}

// At 1366x768 the picture just fits at scale 1; one row fewer leaves no whole scale. Smooth
// scaling takes none even at 1920x1080.
TEST(WindowFitTest, SharpScalingTakesWholeScalesWhereOneFits) {
    const struct {
        int width, height;
        Scaling scaling;
        bool whole;
    } cases[] = {
        {1024, 768, Scaling::Sharp, true}, {1920, 1080, Scaling::Sharp, true},
        {1366, 768, Scaling::Sharp, true}, {1366, 767, Scaling::Sharp, false},
        {924, 693, Scaling::Sharp, false}, {1920, 1080, Scaling::Smooth, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(platform::WholeScaleFits(c.width, c.height, 1024, 768, c.scaling), c.whole)
            << c.width << "x" << c.height;
    }
}

}  // namespace
