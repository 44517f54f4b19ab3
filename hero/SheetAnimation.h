// A frame animation cut from one catalogue sheet, at the rate its user asks
// for (the sheet's own or a fixed one).
#pragma once

struct AnimationSheet;
class hgeAnimation;

hgeAnimation* NewAnimation(const AnimationSheet& sheet, float fps);
