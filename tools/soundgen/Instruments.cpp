/*
 * Synthesises one note per call: a voice sets up fresh oscillators, filters or noise, and a lambda
 * of the time t multiplies velocity, an amplitude shape and the next source sample. The sources
 * advance one sample per call, so a lambda must draw from each once per sample, in time order.
 * Voices built on Shaped last for the tone's length plus a release; the drums and Marimba have a
 * fixed length whatever tone.seconds says.
 */
#include "tools/soundgen/Instruments.h"

#include <algorithm>
#include <cmath>

#include "tools/soundgen/Envelope.h"
#include "tools/soundgen/Filter.h"
#include "tools/soundgen/Noise.h"
#include "tools/soundgen/Oscillator.h"

namespace soundgen {
namespace {

// Vibrato of `depth` semitones at `rate` Hz, fading in after `delay` seconds.
double Vibrato(double t, double delay, double rate, double depth) {
    // The depth fades in while the sine runs from t = 0, so the factor leaves 1 smoothly. A depth
    // of 0.25 gives at most 2^(0.25/12), about 1.0145, or 1.5% of pitch.
    return std::pow(2.0, depth / 12.0 * Ramp(t, delay, delay + 0.2) * std::sin(2 * kPi * rate * t));
}

template <typename SampleAt>
Mono Shaped(const Tone& tone, const Envelope& envelope, SampleAt sampleAt) {
    // The length is the held time plus release, the moment Level reaches zero, so the buffer ends
    // in silence instead of a cut.
    return Render(envelope.Length(tone.seconds), [&](double t) {
        return tone.velocity * envelope.Level(t, tone.seconds) * sampleAt(t);
    });
}

// Frequency modulation: the carrier's frequency swings by index times the
// modulator's frequency, which makes the overtones.
struct FmPair {
    Oscillator carrier{Waveform::Sine};
    Oscillator modulator{Waveform::Sine};

    float Next(double frequency, double ratio, double index) {
        const double modulatorFrequency = frequency * ratio;
        return carrier.Next(frequency +
                            index * modulatorFrequency * modulator.Next(modulatorFrequency));
    }
};

// A noise burst through a filter, the base of the snare, hats and shaker.
Mono NoiseHit(const Tone& tone, std::uint32_t seed, FilterType type, double cutoff, double decay) {
    Noise noise(seed);
    Filter filter(type, cutoff, 0.9);
    // The burst lasts exactly one decay time, so it ends 60 dB down; the 1 ms ramp softens its
    // start.
    return Render(decay, [&](double t) {
        return tone.velocity * Decay(t, decay) * Ramp(t, 0, 0.001) * filter.Process(noise.Next());
    });
}

}  // namespace

Mono ChipLead(const Tone& tone) {
    Oscillator pulse(Waveform::Pulse, 0.25);
    Filter soften(FilterType::LowPass, 6000);
    return Shaped(tone, {0.004, 0.15, 0.6, 0.06}, [&](double t) {
        return soften.Process(pulse.Next(tone.frequency * Vibrato(t, 0.18, 5.5, 0.25)));
    });
}

Mono ChipArpeggio(const Tone& tone) {
    Oscillator pulse(Waveform::Pulse, 0.125);
    Filter soften(FilterType::LowPass, 5000);
    return Shaped(tone, {0.002, 0.08, 0.25, 0.03},
                  [&](double) { return soften.Process(pulse.Next(tone.frequency)); });
}

Mono ChipBass(const Tone& tone) {
    Oscillator triangle(Waveform::Triangle);
    return Shaped(tone, {0.003, 0.2, 0.8, 0.03},
                  [&](double) { return triangle.Next(tone.frequency); });
}

Mono WarmBass(const Tone& tone) {
    Oscillator sine(Waveform::Sine);
    // tanh(1.6) is about 0.922, so dividing by 0.92 brings the flattened peaks back to about 1.
    return Shaped(tone, {0.01, 0.3, 0.7, 0.12},
                  [&](double) { return std::tanh(1.6 * sine.Next(tone.frequency)) / 0.92; });
}

Mono SoftKeys(const Tone& tone) {
    FmPair fm;
    return Shaped(tone, {0.004, 0.8, 0.35, 0.4}, [&](double t) {
        // The modulation falls from 1.5 at the strike towards 0.2, so the tone starts bright and
        // mellows while the envelope still holds it.
        return fm.Next(tone.frequency, 1.0, 0.2 + 1.3 * Decay(t, 0.6));
    });
}

Mono Bell(const Tone& tone) {
    // The cap below takes hold above about 952 Hz: at 2000 Hz the index is 6000 / 7000, about
    // 0.86, not 1.8.
    constexpr double kRatio = 3.5;
    // High bells get less modulation, so their overtones stay below 6 kHz
    // instead of folding back from above half the sample rate.
    const double index = std::min(1.8, 6000.0 / (kRatio * tone.frequency));
    FmPair fm;
    return Render(tone.seconds + 2.5, [&](double t) {
        // Used for both loudness and modulation, so the overtones die away sooner than the
        // fundamental.
        const double ring = Decay(t, tone.seconds + 2.5);
        return tone.velocity * Ramp(t, 0, 0.002) * ring *
               fm.Next(tone.frequency, kRatio, index * ring);
    });
}

Mono Marimba(const Tone& tone) {
    Oscillator body(Waveform::Sine), overtone(Waveform::Sine);
    return Render(0.6, [&](double t) {
        return tone.velocity * Ramp(t, 0, 0.001) *
               (Decay(t, 0.6) * body.Next(tone.frequency) +
                0.3 * Decay(t, 0.08) * overtone.Next(tone.frequency * 3.93));
    });
}

Mono Flute(const Tone& tone) {
    Oscillator first(Waveform::Sine), second(Waveform::Sine);
    Noise breath(7);
    Filter breathBand(FilterType::BandPass, tone.frequency * 2, 2.0);
    return Shaped(tone, {0.06, 0.2, 0.85, 0.15}, [&](double t) {
        const double frequency = tone.frequency * Vibrato(t, 0.25, 5.0, 0.2);
        return first.Next(frequency) + 0.18 * second.Next(2 * frequency) +
               0.12 * breathBand.Process(breath.Next());
    });
}

Mono Pad(const Tone& tone) {
    Oscillator saws[3] = {Oscillator(Waveform::Saw, 0.5, 0.0), Oscillator(Waveform::Saw, 0.5, 0.33),
                          Oscillator(Waveform::Saw, 0.5, 0.67)};
    // About 7 cents up and down, so the saws drift slowly against each other.
    static constexpr double kDetune[3] = {1.0, 1.0041, 0.9959};
    Filter warmth(FilterType::LowPass, 900, 0.8);
    return Shaped(tone, {1.2, 1.0, 0.8, 2.0}, [&](double t) {
        // Runs before each Process, so the 900 given above is never heard; the cutoff goes from
        // 700 to 1200 Hz over two seconds and passes 950 at one second.
        warmth.SetCutoff(700 + 500 * Ramp(t, 0, 2.0));
        double sum = 0;
        for (int i = 0; i < 3; ++i)
            sum += saws[i].Next(tone.frequency * kDetune[i]);
        return warmth.Process(float(sum / 3));
    });
}

Mono HollowLead(const Tone& tone) {
    Oscillator square(Waveform::Pulse, 0.5);
    Filter hollow(FilterType::LowPass, tone.frequency * 3, 1.2);
    return Shaped(tone, {0.08, 0.4, 0.75, 0.5}, [&](double t) {
        return hollow.Process(square.Next(tone.frequency * Vibrato(t, 0.4, 4.5, 0.15)));
    });
}

Mono Kick(const Tone& tone) {
    Oscillator body(Waveform::Sine);
    return Render(0.35, [&](double t) {
        // The drop from 158 Hz to about 55 Hz by 0.1 s makes the thump; the tone's own frequency
        // is not used.
        const double pitch = 48 + 110 * std::exp(-t * 28);
        return tone.velocity * Decay(t, 0.35) * Ramp(t, 0, 0.0015) * body.Next(pitch);
    });
}

Mono Snare(const Tone& tone) {
    Oscillator body(Waveform::Triangle);
    const Mono rattle = NoiseHit(tone, 11, FilterType::BandPass, 3200, 0.22);
    // Must last the same 0.22 s as the rattle, since the loop below indexes rattle by the snare's
    // size. The body decays in 0.09 s and leaves the tail to the noise.
    Mono snare = Render(0.22, [&](double t) {
        return tone.velocity * 0.6 * Decay(t, 0.09) * Ramp(t, 0, 0.001) * body.Next(190);
    });
    for (std::size_t i = 0; i < snare.size(); ++i)
        snare[i] += 0.9f * rattle[i];
    return snare;
}

Mono HiHat(const Tone& tone) {
    return NoiseHit(tone, 23, FilterType::HighPass, 8000, 0.05);
}

Mono Shaker(const Tone& tone) {
    Noise noise(31);
    Filter band(FilterType::BandPass, 6500, 1.5);
    return Render(0.09, [&](double t) {
        // max holds the decay at 1 during the 20 ms swell; it then falls 60 dB in 70 ms, ending
        // with the buffer at 0.09 s.
        return tone.velocity * Ramp(t, 0, 0.02) * Decay(std::max(0.0, t - 0.02), 0.07) *
               band.Process(noise.Next());
    });
}

Mono Tom(const Tone& tone) {
    Oscillator body(Waveform::Sine);
    return Render(0.6, [&](double t) {
        const double pitch = tone.frequency * (1 + 0.5 * std::exp(-t * 20));
        return tone.velocity * Decay(t, 0.6) * Ramp(t, 0, 0.003) * body.Next(pitch);
    });
}

}  // namespace soundgen
