// The game's music: a bouncy chiptune for the levels, a lighter one for the
// menu and a warm theme for the credits. Each is a loop of whole bars.
#include "tools/soundgen/Instruments.h"
#include "tools/soundgen/Recipes.h"

namespace soundgen {
namespace {

// Drum parts one bar of sixteenths long, repeated over the song; the last bar
// may differ to lead back into the first.
void PlayDrums(Song& song, std::string_view bar, std::string_view lastBar, const Voice& voice) {
    // Both strings must be 16 steps of a quarter beat, one bar of four beats. A 16-bar song plays
    // bar 15 times and lastBar once, so the part ends with the song.
    const int bars = int(song.Beats() / 4);
    song.Play(Drums(Repeat(bar, bars - 1) + std::string(lastBar), 0.25), voice);
}

// Every tone of each chord struck on the steps of `pattern` ("." rests, "x" strikes).
void PlayStabs(Song& song, const std::vector<Chord>& chords, std::string_view pattern, int octave,
               const Voice& voice) {
    // A pattern step names one chord tone, so three passes stack up a chord: ". x . x" is played
    // as ". 0 . 0", then with 1s, then with 2s. Tones beyond the third are not struck.
    for (char tone : {'0', '1', '2'}) {
        std::string steps(pattern);
        for (char& step : steps)
            step = step == 'x' ? tone : step;
        song.Play(ChordPattern(chords, steps, 0.5, octave), voice);
    }
}

}  // namespace

Audio LevelTheme() {
    // 16 bars are 64 beats, about 27.4 seconds at tempo 140. The 32 chord steps of 2 beats and the
    // 128 melody steps of half a beat fill them exactly, and edits must keep these sums equal.
    Song song(140, 16);
    const auto chords = Chords(
        "C - | Am - | F - | G - | C - | Am - | F G | C - |"
        "F - | G - | Em - | Am - | F - | G - | Am F | G -",
        2);
    song.Play(Melody("E5 . G5 . C6 - G5 . | A5 - E5 . C5 . E5 . | F5 . A5 . C6 - A5 G5 |"
                     "G5 - - . D5 . G5 . | E5 . G5 . C6 - D6 . | E6 - C6 . A5 . C6 . |"
                     "A5 . F5 . B5 . G5 . | C6 - - - G5 . E5 . | F5 . F5 A5 C6 . A5 . |"
                     "B5 . G5 . D6 . B5 . | E5 . G5 B5 E6 - D6 . | C6 - A5 . E5 . A5 . |"
                     "F5 A5 C6 A5 F5 A5 C6 A5 | D6 - B5 . G5 . B5 . | C6 . A5 . A5 . C6 . |"
                     "D6 - B5 . G5 - F5 .",
                     0.5),
              {ChipLead, 0.3f, 0.0f, 0.75, 0.25f, 0.22f});
    // The shortest chords, as in "F G", last two beats, so the patterns do too: four steps of 0.5
    // here, eight of 0.25 below.
    song.Play(ChordPattern(chords, "0 0' 0 0'", 0.5, 2), {ChipBass, 0.38f});
    song.Play(ChordPattern(chords, "0 1 2 3 2 1 0 1", 0.25, 4, 0.8f),
              {ChipArpeggio, 0.12f, -0.45f});
    PlayDrums(song, "x.......x.x.....", "x.......x.x.x...", {Kick, 0.5f});
    // In the last bar the snare fills the final beat with sixteenths while the hi-hat below rests.
    PlayDrums(song, "....x.......x...", "....x.....x.xxxx", {Snare, 0.3f, 0.1f});
    PlayDrums(song, "x.o.x.o.x.o.x.o.", "x.o.x.o.x.o.....", {HiHat, 0.12f, 0.35f});
    return song.Mix();
}

Audio MenuTheme() {
    Song song(120, 12);
    const auto chords =
        Chords("G - | Em - | C - | D - | G - | Em - | Am D | G - | C - | D - | Bm Em | Am D", 2);
    // Two voices play this line in unison: the pulse follows the note lengths, while the marimba
    // rings for 0.6 seconds whatever the length.
    const auto melody = Melody(
        "D5 . G5 B5 D6 - B5 . | E5 . G5 B5 E6 - D6 . | C6 . B5 A5 G5 . E5 . |"
        "F#5 - A5 . D6 - - . | D5 . G5 B5 D6 - G6 . | E6 - D6 . B5 . G5 . |"
        "A5 . C6 . F#5 . A5 . | G5 - - - . . D5 . | E5 . G5 . C6 - E6 . |"
        "D6 . C6 . A5 - F#5 . | B5 . D6 . E6 . G6 . | E6 - D6 C6 A5 . F#5 .",
        0.5);
    song.Play(melody, {ChipLead, 0.25f, 0.15f, 0.5, 0.2f, 0.18f});
    song.Play(melody, {Marimba, 0.3f, -0.15f});
    song.Play(ChordPattern(chords, "0 . 0' 0", 0.5, 2), {ChipBass, 0.4f});
    // The stabs fall on the second half of each beat.
    PlayStabs(song, chords, ". x . x", 4, {ChipArpeggio, 0.07f, -0.4f});
    PlayDrums(song, "x...x...x...x...", "x...x...x.x.x.x.", {Kick, 0.42f});
    PlayDrums(song, "....x.......x...", "....x.......x.x.", {Snare, 0.22f, 0.1f});
    PlayDrums(song, "xoxoxoxoxoxoxoxo", "xoxoxoxoxoxoxoxo", {Shaker, 0.12f, 0.4f});
    return song.Mix();
}

Audio CreditsTheme() {
    // 12 bars are 48 beats, 30 seconds at tempo 96, filled by 24 chord steps of 2 beats and 96
    // melody steps of half a beat.
    Song song(96, 12);
    const auto chords =
        Chords("D - | A - | Bm - | G - | D - | G - | Em - | A - | G - | A - | F#m Bm | G A", 2);
    song.Play(Melody("F#5 - - G5 A5 - - - | E5 - - F#5 E5 - C#5 - | D5 - - E5 F#5 - B5 - |"
                     "A5 - - - G5 - F#5 - | F#5 - - G5 A5 - D6 - | B5 - - A5 G5 - B5 - |"
                     "A5 - G5 - F#5 - E5 - | E5 - - - - - . . | D5 - G5 - B5 - D6 - |"
                     "C#6 - - B5 A5 - E5 - | F#5 - A5 - D6 - C#6 - | B5 - - A5 - - . .",
                     0.5),
              {Flute, 0.3f, 0.1f, 1.5, 0.3f, 0.2f});
    song.Play(ChordPattern(chords, "0 1 2 1", 0.5, 4, 0.8f), {SoftKeys, 0.16f, -0.3f});
    song.Play(Held(chords, 3), {Pad, 0.1f, 0.2f});
    song.Play(ChordPattern(chords, "0 - - 0'", 0.5, 2), {WarmBass, 0.4f});
    // The last bar is the same as the others here and in the shaker part, so the loop comes round
    // without a drum fill.
    PlayDrums(song, "x.......x.......", "x.......x.......", {Kick, 0.3f});
    PlayDrums(song, "o.o.o.o.o.o.o.o.", "o.o.o.o.o.o.o.o.", {Shaker, 0.1f, 0.3f});
    return song.Mix();
}

}  // namespace soundgen
