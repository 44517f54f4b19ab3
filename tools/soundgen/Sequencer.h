// A tiny text notation for melodies, chords and drum patterns.
//
// Melodies are steps separated by spaces: a note name ("C5", "F#4", "Bb3"),
// "-" to hold the note before, "." for a rest; "|" between bars is only for
// the reader. Chords are named ("C", "Am", "G7", "Fmaj7", "Dsus4") with "-" to
// hold them. Drum patterns are one character a step: "x" a hit, "o" a soft
// hit, "." nothing.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace soundgen {

struct Note {
    double beat;   // when it starts
    double beats;  // how long it is held
    int pitch;     // MIDI number: 60 is middle C, 69 the A at 440 Hz
    float velocity;
};

struct Chord {
    double beat;
    double beats;
    int root;                    // 0 is C, 11 is B
    std::vector<int> intervals;  // semitones above the root, rising
};

double Frequency(int pitch);
int ParsePitch(std::string_view name);

std::vector<Note> Melody(std::string_view steps, double stepBeats, double startBeat = 0);
std::vector<Note> Drums(std::string_view hits, double stepBeats, double startBeat = 0);
std::vector<Chord> Chords(std::string_view steps, double stepBeats);

// Notes from a chord sequence, one pattern laid over each chord again and
// again: a digit is a chord tone counted from the root (0), going on into the
// next octave past the chord's last tone; "'" after it raises it an octave and
// "," lowers it; "-" holds and "." rests as in melodies.
std::vector<Note> ChordPattern(const std::vector<Chord>& chords, std::string_view pattern,
                               double stepBeats, int octave, float velocity = 1.0f);
// Every tone of each chord held for the chord's length.
std::vector<Note> Held(const std::vector<Chord>& chords, int octave, float velocity = 1.0f);

std::string Repeat(std::string_view steps, int times);

}  // namespace soundgen
