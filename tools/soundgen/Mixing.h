// Placing sounds in a buffer and processing whole buffers. A loop's buffer is
// circular: what runs past its end wraps into its head, and filters and echoes
// run around it, so the end flows into the beginning without a seam.
#pragma once

#include <cstddef>
#include <functional>

#include "tools/soundgen/Signal.h"

namespace soundgen {

enum class Edges { Open, Circular };

// Adds `sound` times `gain` into `into` from sample `offset` on.
void MixInto(Mono& into, const Mono& sound, std::size_t offset, float gain, Edges edges);
// The same into a stereo buffer, pan from -1 (left) to 1 (right) at equal power.
void MixInto(Audio& into, const Mono& sound, std::size_t offset, float gain, float pan,
             Edges edges);

// Multiplies every sample by level(time in seconds).
void Shape(Mono& buffer, const std::function<double(double)>& level);

// Runs a per-sample process over the buffer. Around a circular buffer it runs
// twice and keeps the second pass, whose state has wrapped from the end.
void Process(Mono& buffer, const std::function<float(float)>& process, Edges edges);

// A feedback echo mixed in at `wet`.
void Echo(Mono& buffer, double delaySeconds, float feedback, float wet, Edges edges);
void Echo(Audio& audio, double delaySeconds, float feedback, float wet, Edges edges);

// Removes any DC offset and sub-sonic rumble.
void RemoveDc(Audio& audio, Edges edges);
// Scales so that the largest sample is `peak`; silence stays silence.
void NormalisePeak(Audio& audio, float peak);
// Short fades at both ends of a one-off sound, so neither end clicks.
void FadeEnds(Audio& audio, double fadeInSeconds, double fadeOutSeconds);

Audio MonoAudio(Mono samples);
Audio StereoAudio(std::size_t frames);

}  // namespace soundgen
