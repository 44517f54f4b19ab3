/*
 * Turns the text notation into timed notes and chords, with all times in beats. Tokens cuts a text
 * into steps and Steps joins holds and rests into spans; Melody, Chords and ChordPattern each give
 * it a parser for one token and a function that stores a finished span. Drums walks its characters
 * directly, because its hits cannot be held. ChordPattern and Held work on the list that Chords
 * builds, so a chord sequence is parsed first and then turned into notes. Text that does not parse
 * ends the program.
 */
#include "tools/soundgen/Sequencer.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <map>

namespace soundgen {
namespace {

// A string_view need not end in a null, so each length goes along as the precision, which printf
// takes as an int. Since this never returns, callers can go on as if their input were valid.
[[noreturn]] void Malformed(std::string_view what, std::string_view text) {
    std::fprintf(stderr, "soundgen: malformed %.*s \"%.*s\"\n", int(what.size()), what.data(),
                 int(text.size()), text.data());
    std::exit(1);
}

// The tokens are views into `text` and last only as long as its characters do. A bar line
// separates even without spaces: "C5|D5" gives two tokens.
std::vector<std::string_view> Tokens(std::string_view text) {
    std::vector<std::string_view> tokens;
    std::size_t at = 0;
    while (at < text.size()) {
        const std::size_t start = text.find_first_not_of(" \n|", at);
        if (start == std::string_view::npos)
            break;
        std::size_t end = text.find_first_of(" \n|", start);
        if (end == std::string_view::npos)
            end = text.size();
        tokens.push_back(text.substr(start, end - start));
        at = end;
    }
    return tokens;
}

// The letter and accidental of a note or chord name, as semitones above C;
// `used` tells how many characters they took.
int PitchClass(std::string_view name, std::size_t& used) {
    // Indexed by the letter minus 'A', while the octave starts at C, so A and B hold the highest
    // values.
    static constexpr int kLetters[] = {9, 11, 0, 2, 4, 5, 7};  // A to G
    if (name.empty() || name[0] < 'A' || name[0] > 'G')
        Malformed("note", name);
    int semitones = kLetters[name[0] - 'A'];
    used = 1;
    if (name.size() > 1 && (name[1] == '#' || name[1] == 'b')) {
        semitones += name[1] == '#' ? 1 : -1;
        used = 2;
    }
    // Cb gives -1 and B# gives 12; adding 12 before the remainder turns them into 11 and 0.
    return (semitones + 12) % 12;
}

// The match is exact and case matters. Intervals may pass 11: the 14 in add9 is the 2 of sus2 an
// octave higher.
std::vector<int> ChordIntervals(std::string_view quality) {
    static const std::map<std::string_view, std::vector<int>> kQualities{
        {"", {0, 4, 7}},         {"m", {0, 3, 7}},        {"7", {0, 4, 7, 10}},
        {"maj7", {0, 4, 7, 11}}, {"m7", {0, 3, 7, 10}},   {"sus2", {0, 2, 7}},
        {"sus4", {0, 5, 7}},     {"add9", {0, 4, 7, 14}}, {"m9", {0, 3, 7, 10, 14}},
    };
    const auto found = kQualities.find(quality);
    if (found == kQualities.end())
        Malformed("chord", quality);
    return found->second;
}

// Runs over step tokens: a new value starts on each token that is neither
// "-" nor ".", and "-" lengthens the one before.
template <typename Value, typename Parse, typename Emit>
void Steps(std::string_view text, double stepBeats, Parse parse, Emit emit) {
    bool sounding = false;
    double start = 0, length = 0;
    Value value{};
    // A value's length is known only when the next value, a rest or the end of the text arrives,
    // so it is emitted then and not when it is parsed.
    auto flush = [&] {
        if (sounding)
            emit(start, length, value);
        sounding = false;
    };
    double beat = 0;
    for (std::string_view token : Tokens(text)) {
        if (token == "-") {
            // A hold with nothing sounding, at the start or after a rest, only lets time pass.
            if (sounding)
                length += stepBeats;
        } else {
            flush();
            if (token != ".") {
                value = parse(token);
                sounding = true;
                start = beat;
                length = stepBeats;
            }
        }
        // Every token takes one step, whatever it is. With steps of 0.5, "C5 - . E5" emits C5 at
        // beat 0 for 1 beat and E5 at beat 1.5 for 0.5.
        beat += stepBeats;
    }
    // No token follows the last value, so it is still open here.
    flush();
}

// A chord-pattern step: a tone index with octave marks.
int PatternTone(const Chord& chord, std::string_view token, int octave) {
    if (token.empty() || token[0] < '0' || token[0] > '9')
        Malformed("pattern step", token);
    // One digit, so 0 to 9. For a C triad in octave 4, "4" is tone 1 of the next octave: 12 * 5 +
    // 0 + 4 + 12 = 76.
    const int index = token[0] - '0';
    const int size = int(chord.intervals.size());
    int pitch =
        12 * (octave + 1) + chord.root + chord.intervals[index % size] + 12 * (index / size);
    for (char mark : token.substr(1)) {
        if (mark != '\'' && mark != ',')
            Malformed("pattern step", token);
        pitch += mark == '\'' ? 12 : -12;
    }
    return pitch;
}

}  // namespace

// Equal temperament around pitch 69: twelve semitones up double the frequency, so 81 gives 880 Hz.
double Frequency(int pitch) {
    return 440.0 * std::pow(2.0, (pitch - 69) / 12.0);
}

// Exactly one octave digit must follow the name. Octave 0 starts at pitch 12, hence the + 1: "A4"
// is 12 * 5 + 9 = 69.
int ParsePitch(std::string_view name) {
    std::size_t used = 0;
    const int pitchClass = PitchClass(name, used);
    const std::string_view octave = name.substr(used);
    if (octave.size() != 1 || octave[0] < '0' || octave[0] > '9')
        Malformed("note", name);
    return 12 * (octave[0] - '0' + 1) + pitchClass;
}

std::vector<Note> Melody(std::string_view steps, double stepBeats, double startBeat) {
    std::vector<Note> notes;
    Steps<int>(steps, stepBeats, ParsePitch, [&](double start, double length, int pitch) {
        notes.push_back({startBeat + start, length, pitch, 1.0f});
    });
    return notes;
}

// Separators take no time and each other character takes one step: "x.o" with steps of 0.5 gives a
// full hit at beat 0 and one of half velocity at beat 1. The pitch of a hit is always 0.
std::vector<Note> Drums(std::string_view hits, double stepBeats, double startBeat) {
    std::vector<Note> notes;
    double beat = startBeat;
    for (char hit : hits) {
        if (hit == ' ' || hit == '|' || hit == '\n')
            continue;
        if (hit == 'x' || hit == 'o')
            notes.push_back({beat, stepBeats, 0, hit == 'x' ? 1.0f : 0.5f});
        else if (hit != '.')
            Malformed("drum pattern", hits);
        beat += stepBeats;
    }
    return notes;
}

std::vector<Chord> Chords(std::string_view steps, double stepBeats) {
    std::vector<Chord> chords;
    auto parse = [](std::string_view name) {
        std::size_t used = 0;
        const int root = PitchClass(name, used);
        // The parser sees only the name, so both times stay 0 until the span is finished and the
        // function below fills them in.
        return Chord{0, 0, root, ChordIntervals(name.substr(used))};
    };
    Steps<Chord>(steps, stepBeats, parse, [&](double start, double length, Chord chord) {
        chord.beat = start;
        chord.beats = length;
        chords.push_back(std::move(chord));
    });
    return chords;
}

std::vector<Note> ChordPattern(const std::vector<Chord>& chords, std::string_view pattern,
                               double stepBeats, int octave, float velocity) {
    const std::vector<std::string_view> steps = Tokens(pattern);
    // Without a step to repeat, the remainder by steps.size() below would divide by zero.
    if (steps.empty())
        Malformed("chord pattern", pattern);
    std::vector<Note> notes;
    for (const Chord& chord : chords) {
        // Rounded because the division may land just under a whole number; cutting it off would
        // then lose a step.
        const int count = int(std::lround(chord.beats / stepBeats));
        std::string laid;
        // The pattern starts over on each chord and is cut to its length: "0 1 2" over four steps
        // is laid as "0 1 2 0".
        for (int i = 0; i < count; ++i)
            laid += std::string(steps[i % steps.size()]) + " ";
        // A run of its own for each chord ends its notes at the chord's end. A pattern that begins
        // with "-" is silent there and does not hold a note of the chord before.
        Steps<int>(
            laid, stepBeats,
            [&](std::string_view token) { return PatternTone(chord, token, octave); },
            [&](double start, double length, int pitch) {
                notes.push_back({chord.beat + start, length, pitch, velocity});
            });
    }
    return notes;
}

// Notes of one chord share their beat and length: an A minor chord in octave 3 gives 57, 60 and
// 64.
std::vector<Note> Held(const std::vector<Chord>& chords, int octave, float velocity) {
    std::vector<Note> notes;
    for (const Chord& chord : chords) {
        for (int interval : chord.intervals) {
            notes.push_back(
                {chord.beat, chord.beats, 12 * (octave + 1) + chord.root + interval, velocity});
        }
    }
    return notes;
}

// The space keeps the last token of one copy apart from the first of the next. Zero or fewer times
// give an empty string.
std::string Repeat(std::string_view steps, int times) {
    std::string repeated;
    for (int i = 0; i < times; ++i)
        (repeated += steps) += ' ';
    return repeated;
}

}  // namespace soundgen
