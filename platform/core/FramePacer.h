// When the next frame is due: on a fixed grid of periods from the start, so
// that frames do not drift; after a frame that overran by more than a period
// (a level load) the grid starts afresh instead of racing to catch up.
#pragma once

#include <chrono>

namespace platform {

class FramePacer {
  public:
    using Clock = std::chrono::steady_clock;

    FramePacer(Clock::duration period, Clock::time_point start) : period(period), deadline(start) {}

    // Called when a frame has finished at now; returns when the next one starts.
    Clock::time_point Next(Clock::time_point now) {
        deadline += period;
        if (now > deadline + period)
            deadline = now;
        return deadline;
    }
    // After a pause: the next frame is due at once.
    void Restart(Clock::time_point now) { deadline = now; }

  private:
    Clock::duration period;
    Clock::time_point deadline;
};

}  // namespace platform
