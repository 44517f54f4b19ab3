#include <algorithm>

#include "platform/hgeanim.h"

namespace {
// Frame times are sums of float deltas; the tolerance keeps a 20 fps animation
// stepping on every fifth 0.01 s frame instead of drifting to the sixth.
constexpr double kTimeTolerance = 1e-6;
}  // namespace

hgeAnimation::hgeAnimation(HTEXTURE texture, int frames, float rate, float x, float y, float w,
                           float h)
    : hgeSprite(texture, x, y, w, h),
      originX(x),
      originY(y),
      frameCount(std::max(frames, 1)),
      fps(rate) {
    SetFrame(0);
}

void hgeAnimation::Play() {
    playing = true;
    Rewind();
}

void hgeAnimation::SetMode(int newMode) {
    mode = newMode;
    Rewind();
}

void hgeAnimation::Rewind() {
    sinceLastFrame = 0;
    step = (mode & HGEANIM_REV) ? -1 : 1;
    SetFrame(step < 0 ? frameCount - 1 : 0);
}

void hgeAnimation::SetSpeed(float rate) {
    fps = rate;
}

void hgeAnimation::Update(float deltaTime) {
    if (!playing || fps <= 0)
        return;
    const double period = 1.0 / fps;
    sinceLastFrame += deltaTime;
    while (playing && sinceLastFrame + kTimeTolerance >= period) {
        sinceLastFrame -= period;
        StepOnce();
    }
}

void hgeAnimation::StepOnce() {
    int next = currentFrame + step;
    if (next < 0 || next >= frameCount) {
        if (!(mode & HGEANIM_LOOP)) {
            playing = false;
            return;
        }
        next = step > 0 ? 0 : frameCount - 1;
    }
    SetFrame(next);
}

void hgeAnimation::SetFrame(int frame) {
    frame %= frameCount;
    if (frame < 0)
        frame += frameCount;
    currentFrame = frame;
    // Frames run in reading order, as many to a row as fit the texture's width.
    const int perRow = width >= 1 ? std::max(1, int(textureWidth / width)) : 1;
    const float x = originX + float(frame % perRow) * width;
    const float y = originY + float(frame / perRow) * height;
    SetTextureRect(x, y, width, height);
}
