// The intro's music: a mysterious story loop, space pads, and a reprise of
// the story on pads. Each is a loop of whole bars.
#include "tools/soundgen/Instruments.h"
#include "tools/soundgen/Recipes.h"

namespace soundgen {
namespace {

// StoryTheme and StoryReprise share these three constants, so a change here alters both. The
// lengths must agree: 16 chord steps of 2 beats, 32 melody steps of 1 beat and 8 bars of four all
// make 32 beats.
constexpr double kStoryTempo = 84;
constexpr std::string_view kStoryChords = "Dm - | Bb - | Gm - | A - | Dm - | F - | Gm - | A7 -";
constexpr std::string_view kStoryMelody =
    "A4 - - - | F4 - D4 - | G4 - - Bb4 | A4 - - - | D5 - - C5 | A4 - F4 - | G4 - E4 - |"
    "C#5 - A4 -";

// Tom takes its pitch from the tone, so this puts a fixed low frequency in place of the tone's own
// and keeps its length and velocity.
Mono HeartbeatTom(const Tone& tone) {
    return Tom({Frequency(38), tone.seconds, tone.velocity});
}

}  // namespace

Audio StoryTheme() {
    Song song(kStoryTempo, 8);
    const auto chords = Chords(kStoryChords, 2);
    // Eight steps of half a beat make four beats, the time each chord of kStoryChords lasts.
    song.Play(ChordPattern(chords, "0 2 1' 2 0' 2 1' 2", 0.5, 4, 0.7f),
              {Bell, 0.12f, -0.3f, 0.75, 0.3f, 0.3f});
    song.Play(Melody(kStoryMelody, 1), {HollowLead, 0.25f, 0.2f, 1.5, 0.3f, 0.25f});
    song.Play(Held(chords, 3), {Pad, 0.12f});
    song.Play(ChordPattern(chords, "0 - - -", 1, 2), {WarmBass, 0.3f});
    song.Play(Drums(Repeat("x.o.............", 8), 0.25), {HeartbeatTom, 0.35f});
    return song.Mix();
}

Audio SpacePads() {
    Song song(80, 8);
    // Sixteen steps of 2 beats are 32 beats, 24 seconds at tempo 80; the 64 half-beat steps of the
    // melody below match.
    const auto chords = Chords("Cmaj7 - - - | Am7 - - - | Fmaj7 - - - | Gsus4 - G -", 2);
    song.Play(Held(chords, 3), {Pad, 0.22f, -0.2f});
    song.Play(Held(chords, 4, 0.6f), {Pad, 0.12f, 0.3f});
    song.Play(ChordPattern(chords, "0 - - -", 2, 2), {WarmBass, 0.2f});
    song.Play(Melody("E6 - - - - - - - | G6 - - - - - - - | C7 - - - A6 - - - | D6 - - - - - - - |"
                     "B6 - - - - - - - | E6 - - - - - - - | A6 - - - G6 - - - | D6 - - - - - - -",
                     0.5),
              {Bell, 0.06f, 0.4f, 1.5, 0.4f, 0.4f});
    return song.Mix();
}

Audio StoryReprise() {
    Song song(kStoryTempo, 8);
    const auto chords = Chords(kStoryChords, 2);
    song.Play(Held(chords, 3), {Pad, 0.2f, -0.2f});
    song.Play(Held(chords, 4, 0.6f), {Pad, 0.1f, 0.3f});
    song.Play(Melody(kStoryMelody, 1), {Flute, 0.2f, 0.1f, 1.5, 0.35f, 0.3f});
    // Sixteen quarter-beat steps also fill four beats: five quick notes, then rests until the next
    // chord.
    song.Play(ChordPattern(chords, "0 2 1' 2 0' . . . . . . . . . . .", 0.25, 5, 0.5f),
              {Bell, 0.08f, 0.4f, 0.75, 0.3f, 0.3f});
    song.Play(ChordPattern(chords, "0 - - -", 1, 2), {WarmBass, 0.25f});
    return song.Mix();
}

}  // namespace soundgen
