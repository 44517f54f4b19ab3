// The sample buffers every part of the sound generator works on.
#pragma once

#include <cstddef>
#include <vector>

namespace soundgen {

inline constexpr int kSampleRate = 44100;
inline constexpr double kPi = 3.14159265358979323846;

using Mono = std::vector<float>;

// One buffer per channel: one for mono, two (left, right) for stereo.
struct Audio {
    std::vector<Mono> channels;

    std::size_t Frames() const { return channels.empty() ? 0 : channels.front().size(); }
};

inline std::size_t SampleCount(double seconds) {
    return seconds > 0 ? std::size_t(seconds * kSampleRate + 0.5) : 0;
}

inline double TimeOf(std::size_t sample) {
    return double(sample) / kSampleRate;
}

inline Mono Silence(double seconds) {
    return Mono(SampleCount(seconds), 0.0f);
}

// `seconds` of samples, each from sampleAt(time in seconds).
template <typename SampleAt>
Mono Render(double seconds, SampleAt sampleAt) {
    Mono samples(SampleCount(seconds));
    for (std::size_t i = 0; i < samples.size(); ++i)
        samples[i] = float(sampleAt(TimeOf(i)));
    return samples;
}

}  // namespace soundgen
