#include "platform/core/StepAccumulator.h"

#include <algorithm>
#include <cmath>

namespace platform {

int StepAccumulator::StepsAt(double now) {
    if (!started) {
        started = true;
        last = now;
        return 1;
    }
    owed += std::max(now - last, 0.0);
    last = now;
    // A refresh a hair early still counts the step it was meant for.
    const int due = int(std::floor(owed / period + 1e-6));
    if (due >= kStallPeriods) {
        owed = 0;
        return 1;
    }
    const int steps = std::min(due, kMostSteps);
    owed = std::max(owed - steps * period, 0.0);
    return steps;
}

}  // namespace platform
