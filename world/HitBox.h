// The collision box of one animation, relative to its owner's position, and the
// frame size of that animation.
#pragma once

struct HitBox {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    int frameWidth = 0;
    int frameHeight = 0;
};
