/*
 * Adds sounds into buffers, and filters, echoes, fades and scales whole buffers in place. Edges
 * decides what happens at the ends: Open drops or skips what falls outside, while Circular wraps
 * indices and runs stateful work twice, so the second pass begins with what the end left behind.
 * Channels are processed separately, but NormalisePeak takes one gain from the loudest sample of
 * them all, which keeps the stereo balance.
 */
#include "tools/soundgen/Mixing.h"

#include <algorithm>
#include <cmath>

#include "tools/soundgen/Filter.h"

namespace soundgen {

void MixInto(Mono& into, const Mono& sound, std::size_t offset, float gain, Edges edges) {
    const std::size_t size = into.size();
    if (size == 0)
        return;
    for (std::size_t i = 0; i < sound.size(); ++i) {
        std::size_t at = offset + i;
        if (at >= size) {
            if (edges == Edges::Open)
                break;
            // Modulo also copes with sounds longer than the loop: with size 100 and offset 90,
            // sample 125 gives 215 and lands at 15.
            at %= size;
        }
        into[at] += gain * sound[i];
    }
}

void MixInto(Audio& into, const Mono& sound, std::size_t offset, float gain, float pan,
             Edges edges) {
    // Pan from -1 to 1 becomes an angle from 0 to 90 degrees, so the squares of the two gains add
    // up to 1; the centre gives each side about 0.707.
    const double angle = (std::clamp(pan, -1.0f, 1.0f) + 1.0) * kPi / 4.0;
    MixInto(into.channels[0], sound, offset, gain * float(std::cos(angle)), edges);
    MixInto(into.channels[1], sound, offset, gain * float(std::sin(angle)), edges);
}

void Shape(Mono& buffer, const std::function<double(double)>& level) {
    for (std::size_t i = 0; i < buffer.size(); ++i)
        buffer[i] *= float(level(TimeOf(i)));
}

void Process(Mono& buffer, const std::function<float(float)>& process, Edges edges) {
    // The first pass only warms up the state that process carries; its output is dropped, so the
    // second pass still reads the untouched buffer.
    if (edges == Edges::Circular) {
        for (float sample : buffer)
            process(sample);
    }
    for (float& sample : buffer)
        sample = process(sample);
}

void Echo(Mono& buffer, double delaySeconds, float feedback, float wet, Edges edges) {
    const std::size_t delay = std::max<std::size_t>(1, SampleCount(delaySeconds));
    const std::size_t size = buffer.size();
    // echoes[n] is the sum of all repeats heard at n, the first at full level;
    // around a loop the first pass leaves the tail's repeats for the head.
    Mono echoes(size, 0.0f);
    const int passes = edges == Edges::Circular ? 2 : 1;
    for (int pass = 0; pass < passes; ++pass) {
        for (std::size_t n = 0; n < size; ++n) {
            const bool wraps = n < delay;
            if (wraps && edges == Edges::Open)
                continue;
            // With size 10 and delay 3, n = 1 reads index 8. The buffer stays dry until the last
            // loop, so both passes read the same input.
            const std::size_t from = wraps ? (n + size - delay % size) % size : n - delay;
            echoes[n] = buffer[from] + feedback * echoes[from];
        }
    }
    for (std::size_t n = 0; n < size; ++n)
        buffer[n] += wet * echoes[n];
}

void Echo(Audio& audio, double delaySeconds, float feedback, float wet, Edges edges) {
    for (Mono& channel : audio.channels)
        Echo(channel, delaySeconds, feedback, wet, edges);
}

void RemoveDc(Audio& audio, Edges edges) {
    for (Mono& channel : audio.channels) {
        // Each channel needs its own filter, since shared state would leak one side into the
        // other.
        Filter highPass(FilterType::HighPass, 20.0);
        Process(
            channel, [&](float x) { return highPass.Process(x); }, edges);
    }
}

void NormalisePeak(Audio& audio, float peak) {
    float largest = 0;
    for (const Mono& channel : audio.channels) {
        for (float sample : channel)
            largest = std::max(largest, std::fabs(sample));
    }
    // Dividing by a zero peak would turn silence into NaN.
    if (largest == 0)
        return;
    for (Mono& channel : audio.channels) {
        for (float& sample : channel)
            sample *= peak / largest;
    }
}

void FadeEnds(Audio& audio, double fadeInSeconds, double fadeOutSeconds) {
    for (Mono& channel : audio.channels) {
        const std::size_t in = std::min(channel.size(), SampleCount(fadeInSeconds));
        const std::size_t out = std::min(channel.size(), SampleCount(fadeOutSeconds));
        // With in = 4 the factors are 0, 0.25, 0.5 and 0.75, so the outermost sample becomes
        // exactly 0. A zero length skips the loop and its division.
        for (std::size_t i = 0; i < in; ++i)
            channel[i] *= float(i) / float(in);
        for (std::size_t i = 0; i < out; ++i)
            channel[channel.size() - 1 - i] *= float(i) / float(out);
    }
}

Audio MonoAudio(Mono samples) {
    return Audio{{std::move(samples)}};
}

Audio StereoAudio(std::size_t frames) {
    return Audio{{Mono(frames, 0.0f), Mono(frames, 0.0f)}};
}

}  // namespace soundgen
