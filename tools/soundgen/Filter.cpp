/*
 * Turns a cutoff and resonance into three coefficients, then runs each sample through two stored
 * states that yield the low and band outputs, and the high one from those. SetCutoff rewrites the
 * coefficients but leaves the states alone, so the cutoff can move between samples without
 * restarting the filter.
 */
#include "tools/soundgen/Filter.h"

#include <algorithm>
#include <cmath>

#include "tools/soundgen/Signal.h"

namespace soundgen {

Filter::Filter(FilterType kind, double cutoff, double resonance)
    : type(kind), damping(1.0 / resonance) {
    SetCutoff(cutoff);
}

void Filter::SetCutoff(double cutoff) {
    // tan grows without bound towards half the sample rate, so the cap at 0.45 keeps gain below
    // about 6.4.
    const double clamped = std::clamp(cutoff, 10.0, 0.45 * kSampleRate);
    gain = std::tan(kPi * clamped / kSampleRate);
    coefficient1 = 1.0 / (1.0 + gain * (gain + damping));
    coefficient2 = gain * coefficient1;
    coefficient3 = gain * coefficient2;
}

// Trapezoidal integration of the analogue filter, after Zavalishin.
float Filter::Process(float input) {
    const double v3 = input - state2;
    const double band = coefficient1 * state1 + coefficient2 * v3;
    const double low = state2 + coefficient2 * state1 + coefficient3 * v3;
    state1 = 2.0 * band - state1;
    state2 = 2.0 * low - state2;
    switch (type) {
        case FilterType::LowPass:
            return float(low);
        case FilterType::BandPass:
            return float(band);
        case FilterType::HighPass:
            break;
    }
    return float(input - damping * band - low);
}

}  // namespace soundgen
