#include "platform/core/FramePacer.h"
#include "platform/core/StepAccumulator.h"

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

namespace {

using platform::StepAccumulator;

// Steps run by refreshes at a steady rate over some seconds.
int StepsOver(double refreshesPerSecond, double seconds) {
    StepAccumulator steps(0.01);
    int total = 0;
    for (int refresh = 0; refresh <= int(seconds * refreshesPerSecond); ++refresh)
        total += steps.StepsAt(refresh / refreshesPerSecond);
    return total;
}

TEST(StepAccumulatorTest, DisplaysOfAnyRateRunAHundredStepsASecond) {
    for (const double rate : {30.0, 59.94, 60.0, 75.0, 100.0, 120.0, 144.0, 240.0}) {
        const int steps = StepsOver(rate, 10);
        EXPECT_GE(steps, 999) << rate << " Hz";
        EXPECT_LE(steps, 1001) << rate << " Hz";
    }
}

TEST(StepAccumulatorTest, AHitchIsCaughtUpAFewStepsAtATimeAndAStallIsDropped) {
    StepAccumulator steps(0.01);
    const struct {
        double at;
        int steps;
    } refreshes[] = {
        {5.000, 1},                          // the first refresh runs one step
        {5.004, 0},                          // early: nothing due yet
        {5.010, 1}, {5.070, 4}, {5.080, 3},  // 60 ms late: caught up over two refreshes
        {5.090, 1}, {8.000, 1}, {8.010, 1},  // 2.9 s hidden: the backlog is dropped
        {8.005, 0},                          // a clock that steps back owes nothing
    };
    for (const auto& refresh : refreshes)
        EXPECT_EQ(steps.StepsAt(refresh.at), refresh.steps) << "at " << refresh.at;
}

}  // namespace
