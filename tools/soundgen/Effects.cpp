// The short effects of play: each is a few layers, shaped to be heard over
// the music and to end in silence.
#include <cmath>

#include "tools/soundgen/Envelope.h"
#include "tools/soundgen/Filter.h"
#include "tools/soundgen/Mixing.h"
#include "tools/soundgen/Noise.h"
#include "tools/soundgen/Oscillator.h"
#include "tools/soundgen/Recipes.h"
#include "tools/soundgen/SoundKit.h"

namespace soundgen {

Audio ShotSound() {
    Mono shot = Pew(1900, 240, 0.2);
    // The shot lasts 0.2 s and the noise 0.3 s, so silence is added first to give the noise room.
    shot.resize(SampleCount(0.32), 0.0f);
    // Gains here only balance the layers against each other. MakeSound scales the whole sound to
    // its peak afterwards.
    MixInto(shot, NoiseBurst(1, 2500, 12000, 0.3), 0, 0.45f, Edges::Open);
    return MonoAudio(std::move(shot));
}

Audio MenuShotSound() {
    Mono shot = Boom(2, 0.9, 45);
    MixInto(shot, Pew(1500, 160, 0.3), 0, 0.8f, Edges::Open);
    MixInto(shot, NoiseBurst(3, 1500, 9000, 0.5), 0, 0.4f, Edges::Open);
    // Runs after the mixing, so that the echo repeats all three layers and not just the boom.
    Echo(shot, 0.11, 0.3f, 0.25f, Edges::Open);
    return MonoAudio(std::move(shot));
}

Audio GenericBlip() {
    Oscillator sine(Waveform::Sine), triangle(Waveform::Triangle);
    return MonoAudio(Render(0.2, [&](double t) {
        // Two notes, the second a fifth higher (3:2). The oscillators run on through the change,
        // so the wave does not restart at the step.
        const double frequency = t < 0.07 ? 880 : 1320;
        return Ramp(t, 0, 0.003) * Decay(t, 0.2) *
               (0.8 * sine.Next(frequency) + 0.2 * triangle.Next(frequency));
    }));
}

Audio JumpChirp() {
    Oscillator pulse(Waveform::Pulse, 0.25);
    Filter soften(FilterType::LowPass, 5000);
    return MonoAudio(Render(0.28, [&](double t) {
        // A 28 Hz shake of the pitch, 6% either way at first, that dies down over 0.2 s while the
        // glide climbs.
        const double spring = 1 + 0.06 * std::sin(2 * kPi * 28 * t) * Decay(t, 0.2);
        const double frequency = Glide(t, 260, 860, 0.2) * spring;
        // The fade ends at 0.28 s, the length rendered, so the chirp closes in silence.
        return Ramp(t, 0, 0.003) * (1 - Ramp(t, 0.1, 0.28)) * soften.Process(pulse.Next(frequency));
    }));
}

Audio HeroYelp() {
    Oscillator saw(Waveform::Saw), wobble(Waveform::Sine);
    Filter ee(FilterType::BandPass, 2600, 3.0), body(FilterType::BandPass, 900, 2.0);
    return MonoAudio(Render(0.38, [&](double t) {
        // The pitch leaps up in 0.05 s and falls for the remaining 0.33 s. Both glides have 1250
        // Hz at the join, so the pitch does not jump there.
        const double contour =
            t < 0.05 ? Glide(t, 620, 1250, 0.05) : Glide(t - 0.05, 1250, 480, 0.33);
        // Half a semitone either way, about 3%, 22 times a second.
        const double frequency = contour * std::pow(2.0, 0.5 / 12 * wobble.Next(22));
        // Taken once per sample and shared by both filters and the dry part. Another call to Next
        // would move the saw on and raise its pitch.
        const float source = saw.Next(frequency);
        return Ramp(t, 0, 0.005) * (1 - Ramp(t, 0.12, 0.38)) *
               (1.2 * ee.Process(source) + body.Process(source) + 0.1 * source);
    }));
}

Audio BounceBoing() {
    Oscillator body(Waveform::Triangle), twang(Waveform::Sine);
    return MonoAudio(Render(0.7, [&](double t) {
        const double wobble = 1 + 0.12 * std::sin(2 * kPi * 13 * t) * Decay(t, 0.6);
        const double frequency = Glide(t, 150, 330, 0.12) * wobble;
        // The twang sits at 2.76 times the body's pitch, not a whole multiple, so it sounds struck
        // rather than blending in as a harmonic. It fades in 0.2 s, well before the body.
        return Ramp(t, 0, 0.003) * Decay(t, 0.7) *
               (body.Next(frequency) + 0.35 * Decay(t, 0.2) * twang.Next(frequency * 2.76));
    }));
}

// Two little tones circling each other, like birds round a dizzy head.
Audio DizzyWobble() {
    Oscillator first(Waveform::Sine), second(Waveform::Sine), slide(Waveform::Triangle);
    return MonoAudio(Render(1.1, [&](double t) {
        const double circle = std::sin(2 * kPi * 3.5 * t);
        const double vibrato = 0.08 * std::sin(2 * kPi * 7 * t);
        // The two weights add up to 1, so the tones trade places 3.5 times a second: at circle = 1
        // only the first sounds, at -1 only the second. The vibrato has opposite signs, so one
        // rises as the other falls.
        const double birds = (0.5 + 0.5 * circle) * first.Next(1250 * (1 + vibrato)) +
                             (0.5 - 0.5 * circle) * second.Next(1650 * (1 - vibrato));
        const double wah =
            slide.Next(Glide(t, 520, 210, 1.0) * (1 + 0.05 * std::sin(2 * kPi * 6 * t)));
        return Ramp(t, 0, 0.01) * (1 - Ramp(t, 0.75, 1.1)) * (0.7 * birds + 0.3 * wah);
    }));
}

Audio BiteSnap() {
    Mono bite = Silence(0.25);
    // Both snaps use the same seed and differ only in time. The second ends by 0.15 s, inside the
    // 0.25 s of silence laid out above.
    for (double at : {0.0, 0.07}) {
        MixInto(bite, NoiseBurst(4, 1500, 3500, 0.04), SampleCount(at), 1.0f, Edges::Open);
        MixInto(bite, Bubble(160, 70, 0.08), SampleCount(at), 0.7f, Edges::Open);
    }
    return MonoAudio(std::move(bite));
}

Audio SlimeDrop() {
    Mono drop = Silence(0.45);
    MixInto(drop, Bubble(220, 700, 0.3), 0, 1.0f, Edges::Open);
    MixInto(drop, Bubble(300, 900, 0.2), SampleCount(0.18), 0.5f, Edges::Open);
    return MonoAudio(std::move(drop));
}

Audio SlimeSquelch() {
    Noise noise(5);
    Oscillator saw(Waveform::Saw);
    Filter squelch(FilterType::BandPass, 350, 4.0);
    Mono sound = Render(0.42, [&](double t) {
        // The cutoff opens from 350 to 1400 Hz in 0.08 s and closes to 450 over the next 0.3 s,
        // which makes the "squelch". The filter is built at 350 to match the start.
        squelch.SetCutoff(t < 0.08 ? Glide(t, 350, 1400, 0.08) : Glide(t - 0.08, 1400, 450, 0.3));
        const float source = float(0.6 * noise.Next() + 0.4 * saw.Next(90));
        return 2.5 * Ramp(t, 0, 0.005) * Decay(t, 0.42) * squelch.Process(source);
    });
    MixInto(sound, Bubble(110, 60, 0.25), 0, 0.5f, Edges::Open);
    return MonoAudio(std::move(sound));
}

Audio FireballWhoosh() {
    Mono whoosh = Whoosh(6, 0.8, 300, 2500);
    MixInto(whoosh, NoiseBurst(7, 60, 300, 0.6), 0, 0.5f, Edges::Open);
    MixInto(whoosh, Crackle(8, 0.8, 40), 0, 0.6f, Edges::Open);
    return MonoAudio(std::move(whoosh));
}

Audio FireOutHiss() {
    Noise noise(9);
    Filter steam(FilterType::BandPass, 6000, 0.8);
    Mono hiss = Render(1.4, [&](double t) {
        // Five puffs a second, so seven in the 1.4 s, each moving the level between 0.7 and 1.3.
        const double puffs = 1 + 0.3 * std::sin(2 * kPi * 5 * t);
        return Ramp(t, 0, 0.02) * Decay(t, 1.4) * puffs * steam.Process(noise.Next());
    });
    MixInto(hiss, NoiseBurst(10, 80, 600, 0.15), 0, 0.8f, Edges::Open);
    MixInto(hiss, Crackle(11, 0.6, 60), 0, 0.5f, Edges::Open);
    return MonoAudio(std::move(hiss));
}

Audio ExplosionBoom() {
    Mono boom = Boom(12, 1.8, 36);
    MixInto(boom, Crackle(13, 1.2, 50), SampleCount(0.05), 0.5f, Edges::Open);
    return MonoAudio(std::move(boom));
}

Audio FireSputter() {
    // The gate has a generator of its own, so changing the sputter leaves the hiss itself as it
    // was.
    Noise noise(14), gate(15);
    Filter band(FilterType::BandPass, 2000, 1.5);
    double open = 1;
    return MonoAudio(Render(0.9, [&](double t) {
        // Tested once per sample, so the level changes about 15 times a second on average, at
        // irregular moments. In between, `open` holds its value, and the flame stays between 0.4
        // and 1 of full level.
        if (gate.Uniform() < 15.0 / kSampleRate)
            open = gate.Uniform();  // the flame sputters
        band.SetCutoff(Glide(t, 2000, 400, 0.9));
        return Ramp(t, 0, 0.005) * Decay(t, 0.9) * (0.4 + 0.6 * open) * band.Process(noise.Next());
    }));
}

Audio WaterSplash() {
    Mono splash = NoiseBurst(16, 700, 4500, 0.3);
    splash.resize(SampleCount(0.65), 0.0f);
    MixInto(splash, NoiseBurst(17, 5000, 12000, 0.45), 0, 0.35f, Edges::Open);
    Noise drops(18);
    for (int i = 0; i < 5; ++i) {
        // Drawn before the call below so that time and pitch take their draws in a fixed order.
        // The fifth drop starts at 0.47 s at the latest and still ends inside the 0.65 s.
        const double at = 0.08 + 0.09 * i + 0.03 * drops.Uniform();
        MixInto(splash, Bubble(900 + 500 * drops.Uniform(), 1900, 0.05), SampleCount(at),
                0.5f - 0.07f * i, Edges::Open);
    }
    return MonoAudio(std::move(splash));
}

Audio WaterGurgle() {
    Mono gurgle = NoiseBurst(19, 500, 3000, 0.15);
    gurgle.resize(SampleCount(1.0), 0.0f);
    Noise bubbles(20);
    double at = 0.05;
    // The gap to the next bubble is drawn after the current one's pitch, 0.06 to 0.12 s, so the
    // bubbling is uneven. Levels fall from 0.9 to 0.26 over the nine.
    for (int i = 0; i < 9; ++i, at += 0.06 + 0.06 * bubbles.Uniform()) {
        const double pitch = 250 + 350 * bubbles.Uniform();
        MixInto(gurgle, Bubble(pitch, pitch * 2.5, 0.09), SampleCount(at), 0.9f - 0.08f * i,
                Edges::Open);
    }
    Noise noise(21);
    Filter low(FilterType::LowPass, 400);
    // A bed of dull noise under the bubbles, throbbing 14 times a second between silence and full
    // level and fading out by 0.9 s. Its separate generator leaves the bubbles' draws alone.
    MixInto(gurgle,
            Render(0.9,
                   [&](double t) {
                       return (1 - Ramp(t, 0.1, 0.9)) * (0.5 + 0.5 * std::sin(2 * kPi * 14 * t)) *
                              low.Process(noise.Next());
                   }),
            0, 0.6f, Edges::Open);
    return MonoAudio(std::move(gurgle));
}

}  // namespace soundgen
