// Soft ambient loops. Everything in them repeats with the loop: noise is
// filtered around the circular buffer, every slow swell completes whole
// cycles and every steady tone whole periods, so the seam cannot be heard.
#include <cmath>

#include "tools/soundgen/Filter.h"
#include "tools/soundgen/Instruments.h"
#include "tools/soundgen/Mixing.h"
#include "tools/soundgen/Noise.h"
#include "tools/soundgen/Oscillator.h"
#include "tools/soundgen/Recipes.h"
#include "tools/soundgen/SoundKit.h"

namespace soundgen {
namespace {

// A slow swing from -1 to 1 that completes `cycles` times in the loop.
double Cycle(double t, double loopSeconds, int cycles, double phase = 0) {
    // The phase is in radians. With 3 cycles in a 24 s loop one swing lasts 8 s. Because the count
    // is an int, the value at the loop's end meets the value at its start.
    return std::sin(2 * kPi * cycles * t / loopSeconds + phase);
}

// The nearest frequency that fits a whole number of periods into the loop.
double LoopFrequency(double hz, double loopSeconds) {
    // 82.41 Hz over 24 s is 1977.84 periods, rounded to 1978, which gives about 82.417 Hz. A tone
    // below half a period per loop would round to 0 Hz.
    return std::round(hz * loopSeconds) / loopSeconds;
}

Mono WhiteNoise(std::uint32_t seed, std::size_t frames) {
    Noise noise(seed);
    Mono samples(frames);
    for (float& sample : samples)
        sample = noise.Next();
    return samples;
}

// Filters a loop's noise with a cutoff and level that follow the loop's time.
template <typename CutoffAt, typename LevelAt>
void SweepFilter(Mono& loop, FilterType type, double resonance, CutoffAt cutoffAt,
                 LevelAt levelAt) {
    Filter filter(type, cutoffAt(0.0), resonance);
    std::size_t n = 0;
    Process(
        loop,
        [&](float x) {
            // The count wraps with the loop, so calls beyond one pass see the same times, cutoffs
            // and levels again.
            const double t = TimeOf(n++ % loop.size());
            filter.SetCutoff(cutoffAt(t));
            // The level is applied after the filter, so the swell does not enter the filter's own
            // memory.
            return float(levelAt(t) * filter.Process(x));
        },
        Edges::Circular);
}

// Short sounds scattered over the loop at seeded times, levels and sides.
template <typename Make>
void Scatter(Audio& loop, std::uint32_t seed, int count, float gain, Make make) {
    // One generator serves both the placing and make(), so an extra draw inside make() shifts
    // every later sound of the loop.
    Noise chance(seed);
    const double slot = TimeOf(loop.Frames()) / count;
    for (int i = 0; i < count; ++i) {
        // Twelve sounds in 24 s get 2 s slots. With draws from 0 to 1, sound i starts within the
        // first 1.6 s of its slot, so the starts stay in order and spread out.
        const double at = slot * (i + 0.8 * chance.Uniform());
        const float level = gain * float(0.5 + 0.5 * chance.Uniform());
        const float pan = float(chance.Uniform() * 1.6 - 0.8);
        // Time, level and pan are drawn in statements of their own before make() draws, which
        // fixes the order of the draws. A sound that runs past the end carries on at the start.
        MixInto(loop, make(chance), SampleCount(at), level, pan, Edges::Circular);
    }
}

}  // namespace

Audio CaveWindAndDrips() {
    constexpr double kLoop = 24.0;
    Audio cave = StereoAudio(SampleCount(kLoop));
    for (int c = 0; c < 2; ++c) {
        Mono wind = WhiteNoise(50 + c, cave.Frames());
        SweepFilter(
            wind, FilterType::BandPass, 2.0,
            [&](double t) {
                // The centre stays within 60 and 460 Hz, so it cannot reach zero. Passing c as a
                // phase sets the two sides one radian apart, and they do not swell together.
                return 260 + 140 * Cycle(t, kLoop, 3, c) + 60 * Cycle(t, kLoop, 7, 1);
            },
            [&](double t) { return 0.6 + 0.4 * Cycle(t, kLoop, 2, 0.5 + c); });
        MixInto(cave.channels[c], wind, 0, 1.0f, Edges::Circular);
    }
    Scatter(cave, 52, 12, 0.35f, [](Noise& chance) {
        const double pitch = 900 + 700 * chance.Uniform();
        return Bubble(pitch, pitch * 2.2, 0.08);
    });
    // The echo comes last so that it repeats both wind and drips, and it wraps so that late echoes
    // fall on the loop's start.
    Echo(cave, 0.23, 0.4f, 0.35f, Edges::Circular);
    return cave;
}

Audio Rumble() {
    constexpr double kLoop = 20.0;
    Audio rumble = StereoAudio(SampleCount(kLoop));
    const Mono shared = WhiteNoise(60, rumble.Frames());
    for (int c = 0; c < 2; ++c) {
        Mono ground = WhiteNoise(61 + c, rumble.Frames());
        // Both sides get the same noise at full level and only 0.3 of their own, so the rumble
        // sits near the middle with a little width.
        for (std::size_t i = 0; i < ground.size(); ++i)
            ground[i] = 0.3f * ground[i] + shared[i];
        // The cutoff moves between 60 and 160 Hz at most. The product of two swings stays within
        // -1 and 1, which keeps the level between 0.4 and 1.
        SweepFilter(
            ground, FilterType::LowPass, 1.2,
            [&](double t) { return 110 + 50 * Cycle(t, kLoop, 3, c); },
            [&](double t) { return 0.7 + 0.3 * Cycle(t, kLoop, 2) * Cycle(t, kLoop, 5, 1); });
        MixInto(rumble.channels[c], ground, 0, 1.0f, Edges::Circular);
    }
    return rumble;
}

Audio LavaBubbles() {
    constexpr double kLoop = 20.0;
    Audio lava = StereoAudio(SampleCount(kLoop));
    for (int c = 0; c < 2; ++c) {
        Mono roar = WhiteNoise(70 + c, lava.Frames());
        SweepFilter(
            roar, FilterType::LowPass, 0.9, [](double) { return 250.0; },
            [&](double t) { return 0.5 + 0.2 * Cycle(t, kLoop, 4, c); });
        MixInto(lava.channels[c], roar, 0, 1.0f, Edges::Circular);
    }
    Scatter(lava, 72, 50, 0.5f, [](Noise& chance) {
        const double pitch = 80 + 170 * chance.Uniform();
        Mono blub = Bubble(pitch, pitch * 2.8, 0.12 + 0.13 * chance.Uniform());
        // The burst starts three quarters of the way through the blub. Even the shortest, 0.12 s,
        // leaves 0.03 s for its 0.02 s.
        MixInto(blub, NoiseBurst(73, 200, 2000, 0.02), blub.size() * 3 / 4, 0.15f, Edges::Open);
        return blub;
    });
    return lava;
}

Audio SpaceAir() {
    constexpr double kLoop = 24.0;
    Audio space = StereoAudio(SampleCount(kLoop));
    for (int c = 0; c < 2; ++c) {
        Mono air = WhiteNoise(80 + c, space.Frames());
        // The exponent swings from -1 to 1, so the centre moves an octave either way of 800 Hz,
        // from 400 to 1600.
        SweepFilter(
            air, FilterType::BandPass, 3.0,
            [&](double t) { return 800 * std::pow(2.0, Cycle(t, kLoop, 2, 2.0 * c)); },
            [&](double t) { return 0.5 + 0.2 * Cycle(t, kLoop, 3, c); });
        MixInto(space.channels[c], air, 0, 1.0f, Edges::Circular);
    }
    // An oscillator keeps its phase between calls, so the drones need one each.
    Oscillator drones[3] = {Oscillator(Waveform::Sine), Oscillator(Waveform::Sine),
                            Oscillator(Waveform::Sine)};
    const double pitches[3] = {55.0, 82.41, 110.0};
    const Mono drone = Render(kLoop, [&](double t) {
        double sum = 0;
        for (int i = 0; i < 3; ++i) {
            // The drones swell 2, 3 and 4 times per loop, each between 0.2 and 1, so none falls
            // silent.
            sum += (0.6 + 0.4 * Cycle(t, kLoop, 2 + i, i)) *
                   drones[i].Next(LoopFrequency(pitches[i], kLoop));
        }
        return sum / 3;
    });
    MixInto(space, drone, 0, 0.5f, 0.0f, Edges::Circular);
    Scatter(space, 82, 6, 0.06f, [](Noise& chance) {
        return Bell({Frequency(84 + int(chance.Uniform() * 12)), 0.1, 1.0f});
    });
    return space;
}

}  // namespace soundgen
