#include "tools/soundgen/Noise.h"

namespace soundgen {

// xorshift never leaves a zero state, so a zero seed is moved off it.
Noise::Noise(std::uint32_t seed) : state(seed * 2654435761u + 0x9E3779B9u) {
    if (state == 0)
        state = 1;
}

double Noise::Uniform() {
    state ^= state << 13;
    state ^= state >> 17;
    state ^= state << 5;
    return double(state) / 4294967296.0;
}

float Noise::Next() {
    return float(Uniform() * 2.0 - 1.0);
}

}  // namespace soundgen
