// How loud the sounds meet in the mixer. Each channel enters the mixer's sum
// scaled by its volume and by the headroom, so that a pile-up of sounds sums
// without clipping inside the mixer; the finished sum is brought back up
// through a soft limiter that bends the loudest peaks below full scale
// instead of cutting them off.
#pragma once

#include <SDL.h>

namespace platform {

constexpr float kMixHeadroom = 0.25f;

// A channel's samples, as the mixer's per-channel effect scales them.
void ScaleChannel(Sint16* samples, int count, float volume);
// The mixer's sum, as its post-mix hook finishes it.
void LimitMix(Sint16* samples, int count);
// The limiter's curve on the sum brought back up, in fractions of full scale:
// unchanged up to the knee, then bending toward a ceiling below full scale.
float SoftLimit(float level);

}  // namespace platform
