// The intro's one-off sounds and the game-over groan, each as long as the
// part of the story it goes with.
#include <cmath>
#include <functional>

#include "tools/soundgen/Envelope.h"
#include "tools/soundgen/Instruments.h"
#include "tools/soundgen/Mixing.h"
#include "tools/soundgen/Oscillator.h"
#include "tools/soundgen/Recipes.h"
#include "tools/soundgen/SoundKit.h"

namespace soundgen {
namespace {

// Attack, then a hold, then a smooth fade to nothing at `seconds`.
std::function<double(double)> Swell(double attack, double fadeFrom, double seconds) {
    return [=](double t) { return Ramp(t, 0, attack) * (1 - Ramp(t, fadeFrom, seconds)); };
}

}  // namespace

// The ants carry the box across the screen: a little mallet march over
// pizzicato bass and tiny footsteps, ending as they stop.
Audio AntMarch() {
    Song march(128, 4, 4, Edges::Open);
    march.Play(Melody("C5 . C5 D5 E5 . C5 . | D5 . D5 E5 F5 . D5 . | E5 . G5 . F5 . D5 . |"
                      "C5 . G4 . C5 - . .",
                      0.5),
               {Marimba, 0.8f, 0.1f});
    march.Play(Melody("C3 . G2 . C3 . G2 . | G2 . D3 . G2 . D3 . | C3 . F2 . G2 . G2 . |"
                      "C3 . G2 . C3 . . .",
                      0.5),
               {[](const Tone& tone) {
                    return ChipBass({tone.frequency, 0.12, tone.velocity});
                },
                0.5f, -0.1f});
    // Left and right feet in turn, until the march stops.
    march.Play(Drums(Repeat("x...", 14), 0.25), {Shaker, 0.25f, -0.5f});
    march.Play(Drums(Repeat("o...", 14), 0.25, 0.5), {Shaker, 0.25f, 0.5f});
    return march.Mix();
}

// The box lands: a wooden thump, two startled squeaks and a plink.
Audio BoxLanding() {
    Mono landing = Boom(30, 0.5, 50);
    landing.resize(SampleCount(2.0), 0.0f);
    MixInto(landing, NoiseBurst(31, 250, 800, 0.2), 0, 0.7f, Edges::Open);
    MixInto(landing, Bubble(2000, 2600, 0.07), SampleCount(0.35), 0.3f, Edges::Open);
    MixInto(landing, Bubble(2200, 2900, 0.07), SampleCount(0.5), 0.3f, Edges::Open);
    MixInto(landing, Marimba({Frequency(84), 0.1, 0.5f}), SampleCount(0.8), 1.0f, Edges::Open);
    return MonoAudio(std::move(landing));
}

// The black bars slide in from the edges and lock with a soft thump.
Audio CurtainDrop() {
    Oscillator sine(Waveform::Sine);
    Mono drop = Render(2.3, [&](double t) {
        return Ramp(t, 0, 0.3) * (1 - Ramp(t, 1.8, 2.3)) * sine.Next(Glide(t, 300, 70, 2.3));
    });
    MixInto(drop, Whoosh(32, 2.3, 200, 1200), 0, 0.6f, Edges::Open);
    drop.resize(SampleCount(2.8), 0.0f);
    MixInto(drop, Boom(33, 0.5, 45), SampleCount(2.3), 0.6f, Edges::Open);
    return MonoAudio(std::move(drop));
}

// "Presents": a rising bell arpeggio over a swelling chord, with twinkles.
Audio WishboxSparkle() {
    Song sparkle(120, 5, 2, Edges::Open);
    sparkle.Play(Melody("C6 E6 G6 B6 C7 E7 G7", 0.25), {Bell, 0.35f, 0.0f, 0.75, 0.35f, 0.4f});
    sparkle.Play(Held(Chords("Cmaj7", 2.5), 4), {Pad, 0.3f, 0.0f});
    sparkle.Place(Shimmer(3.0, 2000, 3000), 0.5, 0.2f, 0.3f);
    sparkle.Place(Crackle(34, 3.5, 25), 0.5, 0.3f, -0.3f);
    return sparkle.Mix();
}

// Two happy creatures giggle, "hee-hee-hee", one high and one lower.
Audio Giggles() {
    Mono giggles = Silence(2.6);
    struct Giggler {
        double start, spacing, pitch;
        int syllables;
    };
    for (const Giggler& giggler : {Giggler{0.0, 0.12, 900, 8}, Giggler{1.2, 0.15, 600, 5}}) {
        for (int i = 0; i < giggler.syllables; ++i) {
            const double pitch = giggler.pitch - 30 * i;
            Mono syllable = Vocal(0.1, pitch, pitch * 0.8, {300, 2300}, {350, 2000}, 0.3);
            Shape(syllable, Swell(0.01, 0.05, 0.1));
            const std::size_t at = SampleCount(giggler.start + giggler.spacing * i);
            MixInto(giggles, syllable, at, 1.0f - 0.07f * i, Edges::Open);
            MixInto(giggles, NoiseBurst(35 + i, 1000, 6000, 0.04), at, 0.25f, Edges::Open);
        }
    }
    return MonoAudio(std::move(giggles));
}

// The volcano blows: a huge boom, a jet of fire and a long rumble of debris.
Audio Eruption() {
    Mono eruption = Boom(40, 3.5, 28);
    eruption.resize(SampleCount(6.0), 0.0f);
    MixInto(eruption, Whoosh(41, 3.0, 150, 1500), SampleCount(0.2), 0.6f, Edges::Open);
    MixInto(eruption, Crackle(42, 5.0, 80), SampleCount(0.1), 0.4f, Edges::Open);
    MixInto(eruption, NoiseBurst(43, 25, 150, 6.0), 0, 0.8f, Edges::Open);
    return MonoAudio(std::move(eruption));
}

// A creature's voice sinks into a monster's groan while magic glitters away.
Audio FallingGroan() {
    Mono groan = Vocal(4.7, 200, 65, {700, 1200}, {350, 700}, 0.6);
    Shape(groan, Swell(0.1, 3.4, 4.7));
    MixInto(groan, Shimmer(2.2, 1000, 2000), 0, 0.25f, Edges::Open);
    MixInto(groan, NoiseBurst(44, 30, 200, 4.7), 0, 0.4f, Edges::Open);
    return MonoAudio(std::move(groan));
}

// Three surges of magic, each leaving a deeper growl, as the pictures change.
Audio ThreeStepTransformation() {
    Mono change = Silence(4.7);
    const double steps[] = {0.0, 1.5, 2.7};
    for (int i = 0; i < 3; ++i) {
        const std::size_t at = SampleCount(steps[i]);
        MixInto(change, Whoosh(45 + i, 0.8, 400, 3000), at, 0.5f, Edges::Open);
        MixInto(change, Shimmer(0.9, 1500 + 300 * i, 2600 + 300 * i), at, 0.3f, Edges::Open);
        const double pitch = 180 - 45 * i;
        const double length = i == 2 ? 1.9 : 1.3;
        Mono growl = Vocal(length, pitch, pitch * 0.85, {500, 1000}, {400, 800}, 0.4);
        Shape(growl, [&](double t) {
            return Ramp(t, 0.1, 0.3) * (1 - Ramp(t, length - 0.4, length)) *
                   (0.7 + 0.3 * std::sin(2 * kPi * 30 * t));
        });
        MixInto(change, growl, SampleCount(steps[i] + 0.2), 0.8f, Edges::Open);
    }
    return MonoAudio(std::move(change));
}

}  // namespace soundgen
