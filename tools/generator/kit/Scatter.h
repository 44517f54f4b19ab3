// Scattered details (stars, rocks, flowers, confetti) are placed by a fixed
// hash rather than a library's random numbers, so a scene looks strewn by
// hand and still comes out the same on every run and machine.
#pragma once

namespace kit {

// A number in 0..1 for each (index, salt) pair.
inline double Scatter(int index, int salt) {
    unsigned h = unsigned(index) * 0x9E3779B1u ^ unsigned(salt + 1) * 0x85EBCA77u;
    h ^= h >> 15;
    h *= 0x2C1B3C6Du;
    h ^= h >> 12;
    h *= 0x297A2D39u;
    h ^= h >> 15;
    return double(h % 100000) / 100000;
}

// The same, spread over lo..hi.
inline double ScatterIn(int index, int salt, double lo, double hi) {
    return lo + (hi - lo) * Scatter(index, salt);
}

}  // namespace kit
