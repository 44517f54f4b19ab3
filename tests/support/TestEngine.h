// A running headless engine for tests that draw, time or read input through the
// engine layer outside a full program run.
#pragma once

#include <gtest/gtest.h>

#include "platform/hge.h"

class TestEngine {
public:
    TestEngine() {
        hge = hgeCreate(HGE_VERSION);
        hge->System_SetState(HGE_SCREENWIDTH, 1024);
        hge->System_SetState(HGE_SCREENHEIGHT, 768);
        hge->System_SetState(HGE_FPS, 100);
        initiated = hge->System_Initiate();
    }
    ~TestEngine() {
        hge->System_Shutdown();
        hge->Release();
    }
    TestEngine(const TestEngine&) = delete;
    TestEngine& operator=(const TestEngine&) = delete;

    HGE* operator->() const { return hge; }

    // Runs the frame function for the given number of frames.
    void RunFrames(int count, hgeCallback frame);

    HGE* hge;
    bool initiated;
};
