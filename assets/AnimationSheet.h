// One picture cut into equal frames, and how fast they run. Copies share the
// texture; only FreeTexture releases it.
#pragma once

#include <string>

#include "platform/hge.h"

struct AnimationSheet {
    // Loads name + ".png" at once; a missing picture leaves texture 0.
    AnimationSheet(const std::string& name, int frames, int width, int height, int framesPerSecond);

    void FreeTexture();

    std::string path;
    HTEXTURE texture = 0;
    int frameCount = 1;
    int frameWidth = 0;
    int frameHeight = 0;
    int fps = 0;  // 0: a still picture
};
