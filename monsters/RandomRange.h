// The game's one source of chance: a value in [a, b + 1), drawn after
// reseeding with the calendar clock's whole seconds, so that every draw within
// the same second gives the same value, on every machine.
#pragma once

#include <cstdint>

double RandomRange(int a, int b);

// The generator behind it: a linear congruential one drawing 0 to 32767,
// with the same sequence everywhere for the same seed.
class SeededRandom {
  public:
    static constexpr int kMax = 32767;

    explicit SeededRandom(std::uint32_t seed) : state(seed) {}
    int Next();

  private:
    std::uint32_t state;
};
