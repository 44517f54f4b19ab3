// How many fixed steps a frame runs where the display, not the game, sets the
// pace (a browser calls back once per display refresh): the time since the
// last call is added up and spent in whole steps, at most kMostSteps a call;
// after a long stall (a hidden page, a machine that hung) the backlog is
// dropped, as the desktop's pacer does.
#pragma once

#include "platform/core/FramePacer.h"

namespace platform {

class StepAccumulator {
  public:
    static constexpr int kMostSteps = FramePacer::kMostSteps;
    static constexpr int kStallPeriods = FramePacer::kStallPeriods;

    explicit StepAccumulator(double periodSeconds) : period(periodSeconds) {}

    // Called once per refresh at now (seconds, any origin): the steps due. The
    // first call runs one.
    int StepsAt(double now);

  private:
    double period;
    bool started = false;
    double last = 0;
    double owed = 0;  // seconds of game time not run yet
};

}  // namespace platform
