/*
 * Makes a heap-allocated animation of all the sheet's frames, read from the texture's corner; the
 * caller owns it.
 */
#include "hero/SheetAnimation.h"

#include "assets/AnimationSheet.h"
#include "platform/hgeanim.h"

hgeAnimation* NewAnimation(const AnimationSheet& sheet, float fps) {
    return new hgeAnimation(sheet.texture, sheet.frameCount, fps, 0, 0, float(sheet.frameWidth),
                            float(sheet.frameHeight));
}
