// Control of the headless backend: scripted input, hooks around each frame,
// rendering on demand to an offscreen 1024x768 image, and what tests inspect.
// Only programs linked with platform_headless may include this.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/hge.h"

namespace headless {

struct FrameHooks {
    std::function<void(int frame)> beforeFrame;  // before the frame callback
    std::function<void(int frame)> afterFrame;   // after the render callback
};
void SetFrameHooks(FrameHooks hooks);
// System_Start returns after this many frames even if the game goes on;
// a negative limit runs until the frame callback ends the loop.
void SetFrameLimit(int frames);

// A key or button going down or coming up, reaching the engine as a window's
// event would: one pressed and let go between two frames reads as held for
// the next frame.
void SetKey(int key, bool down);
void SetMouse(float x, float y);

// Draw calls are rasterised only while rendering is on, so that long replays
// stay fast; it is off by default.
void SetRendering(bool on);
bool SaveScreenshot(const std::string& path);
// 0xAARRGGBB of the offscreen image (alpha always 0xFF); 0 outside it.
DWORD Pixel(int x, int y);

int LiveTextureCount();
std::vector<std::string> LiveTextureNames();
// How often a texture was freed that had been freed before.
int StaleTextureFrees();
// How many pictures have been decoded since the engine was created: a picture
// freed and loaded again within one frame step is not decoded again.
int PicturesDecoded();
// Loaded pictures whose pixels are still being decoded or not uploaded yet.
int PendingPictureCount();

struct Message {
    int frame;  // the frame in which it was shown; start-up counts as frame 0
    std::string caption;
    std::string text;
};
std::vector<Message> TakeMessages();

}  // namespace headless
