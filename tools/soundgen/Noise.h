// Seeded white noise: the same seed gives the same samples on every run.
#pragma once

#include <cstdint>

namespace soundgen {

class Noise {
  public:
    explicit Noise(std::uint32_t seed);

    // Uniform in [-1, 1).
    float Next();
    // Uniform in [0, 1), for random times and choices.
    double Uniform();

  private:
    std::uint32_t state;
};

}  // namespace soundgen
