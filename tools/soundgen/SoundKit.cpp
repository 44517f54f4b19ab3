/*
 * Synthesises the basic sounds, each as a mono buffer that Render fills one sample at a time.
 * Oscillators, filters and noise are made afresh in each call and captured by reference, so they
 * carry their state from sample to sample and need exactly one step per sample, in order. Glide
 * moves pitches and some of the cutoffs, and envelopes multiply the result in all but Vocal.
 */
#include "tools/soundgen/SoundKit.h"

#include <algorithm>
#include <cmath>

#include "tools/soundgen/Envelope.h"
#include "tools/soundgen/Filter.h"
#include "tools/soundgen/Noise.h"
#include "tools/soundgen/Oscillator.h"

namespace soundgen {

// Equal times give equal ratios: from 400 to 100 it passes 200 halfway. Both ends must be above
// zero, and so must `seconds`.
double Glide(double t, double from, double to, double seconds) {
    return from * std::pow(to / from, std::clamp(t / seconds, 0.0, 1.0));
}

Mono Pew(double top, double bottom, double seconds) {
    Oscillator square(Waveform::Pulse, 0.5), saw(Waveform::Saw);
    Filter soften(FilterType::LowPass, 9000);
    return Render(seconds, [&](double t) {
        // The fall takes the first 60% of the sound; the rest decays at the bottom pitch.
        const double frequency = Glide(t, top, bottom, seconds * 0.6);
        // The saw runs 1% sharp and beats against the square: 500 Hz against 505 Hz is five beats
        // a second.
        const double tone = 0.6 * square.Next(frequency) + 0.4 * saw.Next(frequency * 1.01);
        return Ramp(t, 0, 0.001) * Decay(t, seconds) * soften.Process(float(tone));
    });
}

Mono NoiseBurst(std::uint32_t seed, double lowHz, double highHz, double seconds) {
    Noise noise(seed);
    // What passes both filters is the band between the two cutoffs, so lowHz belongs below highHz.
    Filter highPass(FilterType::HighPass, lowHz), lowPass(FilterType::LowPass, highHz);
    return Render(seconds, [&](double t) {
        return Ramp(t, 0, 0.002) * Decay(t, seconds) *
               lowPass.Process(highPass.Process(noise.Next()));
    });
}

Mono Bubble(double fromHz, double toHz, double seconds) {
    Oscillator sine(Waveform::Sine);
    return Render(seconds, [&](double t) {
        return Ramp(t, 0, 0.003) * Decay(t, seconds) * sine.Next(Glide(t, fromHz, toHz, seconds));
    });
}

Mono Boom(std::uint32_t seed, double seconds, double depthHz) {
    Oscillator body(Waveform::Sine);
    Noise noise(seed);
    Filter rumble(FilterType::LowPass, 3000);
    return Render(seconds, [&](double t) {
        rumble.SetCutoff(Glide(t, 3000, 120, seconds * 0.6));
        // The body starts at 2.5 times its final pitch, so a depth of 40 Hz falls from 100, and it
        // dies away before the noise does.
        const double low =
            body.Next(Glide(t, depthHz * 2.5, depthHz, seconds * 0.4)) * Decay(t, seconds * 0.7);
        const double noisy = 1.6 * rumble.Process(noise.Next()) * Decay(t, seconds);
        // tanh keeps the sum of body and noise within -1 to 1 and rounds its peaks.
        return Ramp(t, 0, 0.002) * std::tanh(1.5 * (low + noisy));
    });
}

Mono Crackle(std::uint32_t seed, double seconds, double perSecond) {
    Noise noise(seed);
    Filter bright(FilterType::HighPass, 1800);
    double spark = 0;
    return Render(seconds, [&](double t) {
        // With Uniform even over 0 to 1 this is a chance per sample: 441 a second means one sample
        // in 100. A new spark replaces the level of the last and does not add to it.
        if (noise.Uniform() < perSecond / kSampleRate)
            spark = 0.5 + 0.5 * noise.Uniform();
        spark *= 0.9;  // each crackle rings for about a millisecond
        return Decay(t, seconds) * bright.Process(float(spark * noise.Next()));
    });
}

Mono Whoosh(std::uint32_t seed, double seconds, double lowHz, double highHz) {
    Noise noise(seed);
    Filter band(FilterType::BandPass, lowHz, 1.4);
    return Render(seconds, [&](double t) {
        // One curve drives both loudness and brightness; it peaks at 45% of the length.
        const double rise = Ramp(t, 0, seconds * 0.45) * (1 - Ramp(t, seconds * 0.45, seconds));
        // Moves by ratio: from 200 to 3200 Hz, a rise of 0.5 gives 800.
        band.SetCutoff(lowHz * std::pow(highHz / lowHz, rise));
        return rise * band.Process(noise.Next());
    });
}

Mono Shimmer(double seconds, double fromHz, double toHz) {
    static constexpr double kPartials[] = {1.0, 1.5, 2.25, 3.01};
    Oscillator partials[4] = {Oscillator(Waveform::Sine), Oscillator(Waveform::Sine),
                              Oscillator(Waveform::Sine), Oscillator(Waveform::Sine)};
    return Render(seconds, [&](double t) {
        const double base = Glide(t, fromHz, toHz, seconds);
        double sum = 0;
        for (int i = 0; i < 4; ++i) {
            // Each partial flickers at a rate and phase of its own, 7, 9.3, 11.6 and 13.9 Hz, so
            // they do not blink together.
            const double twinkle = 0.5 + 0.5 * std::sin(2 * kPi * (7 + 2.3 * i) * t + i);
            sum += twinkle * partials[i].Next(base * kPartials[i]) / (i + 1);
        }
        return Ramp(t, 0, seconds * 0.3) * (1 - Ramp(t, seconds * 0.5, seconds)) * sum;
    });
}

Mono Vocal(double seconds, double fromHz, double toHz, Formants from, Formants to,
           double vibratoDepth) {
    Oscillator buzz(Waveform::Saw), vibrato(Waveform::Sine);
    Filter first(FilterType::BandPass, from.first, 5.0),
        second(FilterType::BandPass, from.second, 6.0);
    return Render(seconds, [&](double t) {
        const double along = std::clamp(t / seconds, 0.0, 1.0);
        first.SetCutoff(from.first + (to.first - from.first) * along);
        second.SetCutoff(from.second + (to.second - from.second) * along);
        // The depth is in semitones either way: 1 moves the pitch by up to about 6%.
        const double wobble = std::pow(2.0, vibratoDepth / 12.0 * vibrato.Next(5.5));
        const float source = buzz.Next(Glide(t, fromHz, toHz, seconds) * wobble);
        // A little of the raw buzz keeps the sound between and above the formants from vanishing.
        return 1.4 * first.Process(source) + 0.9 * second.Process(source) + 0.08 * source;
    });
}

}  // namespace soundgen
