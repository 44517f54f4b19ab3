// Amplitude shapes over time. Every note fades in and out through one of
// these, so no note starts or stops with a click.
#pragma once

namespace soundgen {

// Attack, decay to the sustain level, hold while the note is held, release.
struct Envelope {
    double attack = 0.005;
    double decay = 0.1;
    double sustain = 0.7;
    double release = 0.05;

    // The level at time t of a note held for `held` seconds.
    double Level(double t, double held) const;
    // How long the note sounds in all, release included.
    double Length(double held) const { return held + release; }
};

// A decay that falls by 60 dB over `seconds`.
double Decay(double t, double seconds);

// A smooth rise from 0 at `start` to 1 at `end`.
double Ramp(double t, double start, double end);

}  // namespace soundgen
