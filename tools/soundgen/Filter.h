// A state-variable filter (low-pass, band-pass or high-pass) whose cutoff can
// move on every sample without zipper noise or blowing up.
#pragma once

namespace soundgen {

enum class FilterType { LowPass, BandPass, HighPass };

class Filter {
  public:
    // resonance is the Q: 0.707 is flat, higher rings at the cutoff.
    Filter(FilterType kind, double cutoff, double resonance = 0.707);

    void SetCutoff(double cutoff);
    float Process(float input);

  private:
    FilterType type;
    double damping;
    double gain = 0, coefficient1 = 0, coefficient2 = 0, coefficient3 = 0;
    double state1 = 0, state2 = 0;
};

}  // namespace soundgen
