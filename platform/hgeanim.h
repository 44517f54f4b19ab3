// A sprite whose rectangle steps through equal frames of its texture in
// reading order: left to right, wrapping to the next row at the texture's width.
#pragma once

#include "platform/hgesprite.h"

constexpr int HGEANIM_FWD = 0;
constexpr int HGEANIM_REV = 1;
constexpr int HGEANIM_LOOP = 4;
constexpr int HGEANIM_NOLOOP = 0;

class hgeAnimation : public hgeSprite {
  public:
    // x and y are the origin of frame 0 in the texture; fps 0 never advances.
    hgeAnimation(HTEXTURE texture, int frames, float fps, float x, float y, float width,
                 float height);

    // Starts at the first frame (the last one in reverse mode).
    void Play();
    void Stop() { playing = false; }
    void Resume() { playing = true; }
    // Advances while playing, as many frames as the elapsed time holds.
    void Update(float deltaTime);
    bool IsPlaying() const { return playing; }

    // Forward or reverse, looping or not; also moves to the mode's first frame.
    void SetMode(int mode);
    void SetSpeed(float fps);
    // Frame numbers outside 0..frames-1 wrap around.
    void SetFrame(int frame);
    int GetMode() const { return mode; }
    float GetSpeed() const { return fps; }
    int GetFrame() const { return currentFrame; }
    int GetFrames() const { return frameCount; }

  private:
    void StepOnce();
    void Rewind();

    float originX, originY;
    int frameCount;
    float fps;
    int mode = HGEANIM_FWD | HGEANIM_LOOP;
    int step = 1;
    int currentFrame = 0;
    bool playing = false;
    double sinceLastFrame = 0;
};
