#include "tools/soundgen/Oscillator.h"

#include <cmath>

#include "tools/soundgen/Signal.h"

namespace soundgen {
namespace {
// Smooths the jump of a saw or pulse edge over one sample (polyBLEP), which
// keeps the harmonics above half the sample rate from folding back as noise.
double EdgeCorrection(double t, double step) {
    if (t < step) {
        t /= step;
        return t + t - t * t - 1.0;
    }
    if (t > 1.0 - step) {
        t = (t - 1.0) / step;
        return t * t + t + t + 1.0;
    }
    return 0.0;
}
}  // namespace

Oscillator::Oscillator(Waveform waveform, double width, double startPhase)
    : shape(waveform), pulseWidth(width), phase(startPhase - std::floor(startPhase)) {}

float Oscillator::Next(double frequency) {
    const double step = std::fmin(std::fabs(frequency) / kSampleRate, 0.5);
    double value = 0.0;
    switch (shape) {
        case Waveform::Sine:
            value = std::sin(2.0 * kPi * phase);
            break;
        case Waveform::Triangle:
            value = 4.0 * std::fabs(phase - 0.5) - 1.0;
            break;
        case Waveform::Saw:
            value = 2.0 * phase - 1.0 - EdgeCorrection(phase, step);
            break;
        case Waveform::Pulse: {
            double fallingEdge = phase + 1.0 - pulseWidth;
            fallingEdge -= std::floor(fallingEdge);
            value = (phase < pulseWidth ? 1.0 : -1.0) + EdgeCorrection(phase, step) -
                    EdgeCorrection(fallingEdge, step);
            value -= 2.0 * pulseWidth - 1.0;  // a narrow pulse sits off centre
            break;
        }
    }
    phase += step;
    phase -= std::floor(phase);
    return float(value);
}

}  // namespace soundgen
