// Scattered details (stars, confetti, flowers) are placed by a fixed hash
// rather than random numbers, so a scene looks strewn by hand and still comes
// out the same on every run.
#pragma once

#include <cstdint>

namespace story {

// A number in 0..1 for each (index, salt) pair, the same on every machine.
inline double Scatter(std::uint32_t index, std::uint32_t salt) {
    std::uint32_t h = index * 0x9E3779B1u ^ (salt + 0x7F4A7C15u) * 0x85EBCA77u;
    h ^= h >> 15;
    h *= 0x2C1B3C6Du;
    h ^= h >> 12;
    h *= 0x297A2D39u;
    h ^= h >> 15;
    return h / 4294967296.0;
}

// The same, spread over lo..hi.
inline double ScatterIn(std::uint32_t index, std::uint32_t salt, double lo, double hi) {
    return lo + (hi - lo) * Scatter(index, salt);
}

}  // namespace story
