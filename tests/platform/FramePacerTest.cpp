#include "platform/core/FramePacer.h"

#include <gtest/gtest.h>

namespace {

using platform::FramePacer;
using std::chrono::milliseconds;

FramePacer::Clock::time_point At(int ms) {
    return FramePacer::Clock::time_point(milliseconds(ms));
}

struct Expected {
    int finishedAt;  // when the previous frame finished
    int startsAt;
    int steps;
};

// Runs the pacer through frames finishing at the given times (10 ms periods,
// the first frame starting at 0) and checks each next frame.
void ExpectFrames(const std::vector<Expected>& frames) {
    FramePacer pacer(milliseconds(10), At(0));
    for (const Expected& expected : frames) {
        const FramePacer::Frame next = pacer.Next(At(expected.finishedAt));
        EXPECT_EQ(next.start, At(expected.startsAt))
            << "after a frame ending at " << expected.finishedAt;
        EXPECT_EQ(next.steps, expected.steps) << "after a frame ending at " << expected.finishedAt;
    }
}

TEST(FramePacerTest, FramesStayOnTheGridWithoutDrift) {
    // A frame that ran late but within its period does not shift the next.
    ExpectFrames({{3, 10, 1}, {14, 20, 1}, {21, 30, 1}, {39, 40, 1}});
}

TEST(FramePacerTest, ALateFrameRunsTheStepsItOwes) {
    // Finished at 25 with the step of 10 already due: the steps of 10 and 20
    // run at once, then the grid goes on at 30.
    ExpectFrames({{25, 25, 2}, {28, 30, 1}});
}

TEST(FramePacerTest, FramesThatOverrunKeepGameTimeWithRealTime) {
    // Every frame takes 12 ms for a 10 ms step. By the frame starting at 120
    // ms, every step due from 0 to 120 has run: 13 of them, in 11 frames.
    FramePacer pacer(milliseconds(10), At(0));
    int steps = 1;
    for (int finished = 12; finished <= 120; finished += 12)
        steps += pacer.Next(At(finished)).steps;
    EXPECT_EQ(steps, 13);
}

TEST(FramePacerTest, CatchingUpIsBoundedPerFrame) {
    // 100 ms behind: at most four steps per frame, the rest in later frames.
    ExpectFrames({{105, 105, FramePacer::kMostSteps}, {106, 106, FramePacer::kMostSteps}});
}

TEST(FramePacerTest, ALongStallDropsTheBacklog) {
    // No burst of frames after a long stall: one step, then the grid anew.
    ExpectFrames({{300, 300, 1}, {302, 310, 1}});
}

TEST(FramePacerTest, AfterAPauseTheNextFrameIsDueAtOnce) {
    FramePacer pacer(milliseconds(10), At(0));
    pacer.Next(At(5));
    pacer.Restart(At(5000));
    const FramePacer::Frame next = pacer.Next(At(5001));
    EXPECT_EQ(next.start, At(5010));
    EXPECT_EQ(next.steps, 1);
}

}  // namespace
