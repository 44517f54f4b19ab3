#include "platform/core/FramePacer.h"

#include <gtest/gtest.h>

namespace {

using platform::FramePacer;
using std::chrono::milliseconds;

FramePacer::Clock::time_point At(int ms) {
    return FramePacer::Clock::time_point(milliseconds(ms));
}

TEST(FramePacerTest, FramesStayOnTheGridWithoutDrift) {
    FramePacer pacer(milliseconds(10), At(0));
    EXPECT_EQ(pacer.Next(At(3)), At(10));
    EXPECT_EQ(pacer.Next(At(14)), At(20)) << "a frame that ran late does not shift the next";
    EXPECT_EQ(pacer.Next(At(21)), At(30));
    EXPECT_EQ(pacer.Next(At(39)), At(40));
}

TEST(FramePacerTest, ALongFrameDropsTheBacklog) {
    FramePacer pacer(milliseconds(10), At(0));
    EXPECT_EQ(pacer.Next(At(250)), At(250)) << "no burst of frames after a level load";
    EXPECT_EQ(pacer.Next(At(252)), At(260));
}

TEST(FramePacerTest, AfterAPauseTheNextFrameIsDueAtOnce) {
    FramePacer pacer(milliseconds(10), At(0));
    pacer.Next(At(5));
    pacer.Restart(At(5000));
    EXPECT_EQ(pacer.Next(At(5001)), At(5010));
}

}  // namespace
