// A small seeded number stream, so that every picture scatters its stones,
// blades and sparks the same way on every build.
#pragma once

#include <cstdint>
#include <string_view>

class Scatter {
  public:
    explicit Scatter(std::uint32_t seed) : state(seed * 2654435761u + 1) {}
    // Seeded from a name, so that each picture has a scatter of its own.
    explicit Scatter(std::string_view name) : Scatter(Hash(name)) {}

    // In [0, 1).
    double Next() {
        state = state * 1664525u + 1013904223u;
        return double(state >> 8) / double(1u << 24);
    }
    double In(double low, double high) { return low + (high - low) * Next(); }

  private:
    static std::uint32_t Hash(std::string_view name) {
        std::uint32_t hash = 2166136261u;
        for (char c : name)
            hash = (hash ^ std::uint8_t(c)) * 16777619u;
        return hash;
    }

    std::uint32_t state;
};
