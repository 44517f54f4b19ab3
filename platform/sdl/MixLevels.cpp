/*
 * Rescales 16-bit samples in place, per channel and then for the sum, rounding and clamping each
 * result to -32768..32767.
 */
#include "platform/sdl/MixLevels.h"

#include <algorithm>
#include <cmath>

namespace platform {
namespace {
constexpr float kFullScale = 32768.0f;
constexpr float kKnee = 0.6f;
constexpr float kCeiling = 0.97f;

Sint16 ToSample(float value) {
    return Sint16(std::lround(std::clamp(value, -kFullScale, kFullScale - 1)));
}
}  // namespace

void ScaleChannel(Sint16* samples, int count, float volume) {
    const float gain = volume * kMixHeadroom;
    for (int i = 0; i < count; ++i)
        samples[i] = ToSample(samples[i] * gain);
}

float SoftLimit(float level) {
    const float size = std::fabs(level);
    if (size <= kKnee)
        return level;
    const float room = kCeiling - kKnee;
    // The slope is 1 at the knee, so the curve joins smoothly. A level of 0.97 gives 0.6 + 0.37 *
    // tanh(1), about 0.88.
    return std::copysign(kKnee + room * std::tanh((size - kKnee) / room), level);
}

void LimitMix(Sint16* samples, int count) {
    for (int i = 0; i < count; ++i)
        samples[i] = ToSample(SoftLimit(samples[i] / kMixHeadroom / kFullScale) * kFullScale);
}

}  // namespace platform
