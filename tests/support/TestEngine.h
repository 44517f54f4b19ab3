// A running headless engine for tests that draw, time or read input through the
// engine layer outside a full program run.
#pragma once

#include <functional>

#include "platform/hge.h"

class TestEngine {
  public:
    TestEngine();
    ~TestEngine();
    TestEngine(const TestEngine&) = delete;
    TestEngine& operator=(const TestEngine&) = delete;

    HGE* operator->() const { return hge; }

    // Runs the engine loop for the given number of frames, calling frame(k)
    // as the frame callback; frame returning true ends the loop early.
    void RunFrames(int count, std::function<bool(int frame)> frame);

    HGE* hge;
    bool initiated;
};
