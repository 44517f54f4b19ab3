/*
 * Loads and frees a sheet's picture, pairing each hgeCreate with a Release.
 */
#include "assets/AnimationSheet.h"

AnimationSheet::AnimationSheet(const std::string& name, int frames, int width, int height,
                               int framesPerSecond)
    : path(name + ".png"),
      frameCount(frames),
      frameWidth(width),
      frameHeight(height),
      fps(framesPerSecond) {
    HGE* hge = hgeCreate(HGE_VERSION);
    texture = hge->Texture_Load(path.c_str(), 0, false);
    hge->Release();
}

void AnimationSheet::FreeTexture() {
    HGE* hge = hgeCreate(HGE_VERSION);
    // The handle keeps its old value in this sheet and its copies.
    hge->Texture_Free(texture);
    hge->Release();
}
