// A loop of whole bars that voices play notes into. Notes that ring past the
// last bar wrap into the first, so the loop repeats without a seam.
#pragma once

#include <functional>
#include <vector>

#include "tools/soundgen/Mixing.h"
#include "tools/soundgen/Sequencer.h"
#include "tools/soundgen/Signal.h"

namespace soundgen {

// One note as an instrument gets it.
struct Tone {
    double frequency;
    double seconds;  // how long it is held; the instrument adds its release
    float velocity;
};

using Instrument = std::function<Mono(const Tone&)>;

struct Voice {
    Instrument instrument;
    float gain = 1.0f;
    float pan = 0.0f;  // -1 left to 1 right
    // An echo of this voice alone, every echoBeats, when echoBeats > 0.
    double echoBeats = 0.0;
    float echoFeedback = 0.3f;
    float echoWet = 0.3f;
};

class Song {
  public:
    // tempo in beats per minute. A song with Open ends is a one-off: what
    // rings past its end is cut.
    Song(double tempo, int bars, int beatsPerBar = 4, Edges ends = Edges::Circular);

    void Play(const std::vector<Note>& notes, const Voice& voice);
    // Mixes an already made sound in at a beat.
    void Place(const Mono& sound, double beat, float gain, float pan);

    double BeatSeconds() const { return 60.0 / beatsPerMinute; }
    double Beats() const { return beats; }
    Audio& Mix() { return mix; }

  private:
    std::size_t SampleAt(double beat) const;

    double beatsPerMinute;
    double beats;
    Edges edges;
    Audio mix;
};

}  // namespace soundgen
