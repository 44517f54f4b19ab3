#include "assets/AnimationSheet.h"

AnimationSheet::AnimationSheet(const std::string& name, int frameCount, int frameWidth,
                               int frameHeight, int fps)
    : path(name + ".png"),
      frameCount(frameCount),
      frameWidth(frameWidth),
      frameHeight(frameHeight),
      fps(fps) {
    HGE* hge = hgeCreate(HGE_VERSION);
    texture = hge->Texture_Load(path.c_str(), 0, false);
    hge->Release();
}

void AnimationSheet::FreeTexture() {
    HGE* hge = hgeCreate(HGE_VERSION);
    hge->Texture_Free(texture);
    hge->Release();
}
