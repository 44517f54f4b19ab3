// A band-limited oscillator: its frequency may change on every sample, so
// sweeps and vibrato need no extra machinery.
#pragma once

namespace soundgen {

enum class Waveform { Sine, Triangle, Saw, Pulse };

class Oscillator {
  public:
    // width is the high part of a Pulse period (0.5 is a square wave);
    // startPhase is where in the period the oscillator starts, 0 to 1.
    explicit Oscillator(Waveform waveform, double width = 0.5, double startPhase = 0.0);

    // The next sample, about -1 to 1, at the given frequency in Hz.
    float Next(double frequency);

  private:
    Waveform shape;
    double pulseWidth;
    double phase;
};

}  // namespace soundgen
