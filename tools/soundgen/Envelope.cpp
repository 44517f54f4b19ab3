/*
 * Closed-form level curves: each function depends on nothing but its arguments and keeps no state,
 * so samples may be asked for in any order.
 */
#include "tools/soundgen/Envelope.h"

#include <algorithm>
#include <cmath>

namespace soundgen {
namespace {
double HeldLevel(const Envelope& envelope, double t) {
    if (t < envelope.attack)
        return t / envelope.attack;
    const double intoDecay = (t - envelope.attack) / envelope.decay;
    return envelope.sustain + (1.0 - envelope.sustain) * std::exp(-5.0 * intoDecay);
}
}  // namespace

double Envelope::Level(double t, double held) const {
    if (t < 0)
        return 0;
    if (t < held)
        return HeldLevel(*this, t);
    // The release starts from the level reached at held, even mid-attack, so letting go causes no
    // jump; halfway through, left is 0.5 and the level a quarter.
    const double left = 1.0 - (t - held) / release;
    return left > 0 ? HeldLevel(*this, held) * left * left : 0.0;
}

double Decay(double t, double seconds) {
    return t < 0 ? 0.0 : std::exp(-6.9 * t / seconds);
}

double Ramp(double t, double start, double end) {
    const double x = std::clamp((t - start) / (end - start), 0.0, 1.0);
    return x * x * (3.0 - 2.0 * x);
}

}  // namespace soundgen
