// When the next frame is due and how many fixed steps it runs. Steps are due
// on a fixed grid of periods from the start, so that frames do not drift. A
// frame that finds the loop behind runs the steps it owes (at most
// kMostSteps) before it is drawn once, so that game time keeps up with real
// time; after a long stall (a pause, a machine that hung) the backlog is
// dropped and the grid starts afresh instead of racing to catch up.
#pragma once

#include <algorithm>
#include <chrono>

namespace platform {

class FramePacer {
  public:
    using Clock = std::chrono::steady_clock;
    static constexpr int kMostSteps = 4;
    // A backlog longer than this many periods is dropped.
    static constexpr int kStallPeriods = 25;

    struct Frame {
        Clock::time_point start;
        int steps;
    };

    // start: when the first frame, of one step, begins.
    FramePacer(Clock::duration framePeriod, Clock::time_point start)
        : period(framePeriod), due(start + framePeriod) {}

    // Called when a frame has finished at now: the next one.
    Frame Next(Clock::time_point now) {
        if (now <= due)
            return Take({due, 1});
        const auto owed = (now - due) / period;
        if (owed >= kStallPeriods) {
            due = now;
            return Take({now, 1});
        }
        return Take({now, std::min(int(owed) + 1, kMostSteps)});
    }
    // After a pause: the frame starting now runs one step; the grid goes on from it.
    void Restart(Clock::time_point now) { due = now + period; }

  private:
    Frame Take(Frame frame) {
        due += frame.steps * period;
        return frame;
    }

    Clock::duration period;
    Clock::time_point due;  // when the next step is due
};

}  // namespace platform
