/*
 * Starts the engine with fixed screen and frame rate settings and runs a limited number of frames,
 * handing each frame's number to the test's function.
 */
#include "tests/support/TestEngine.h"

#include "platform/headless.h"

namespace {
// The engine is given a plain function, which cannot capture anything, so the test's function and
// the count live here.
std::function<bool(int)> currentFrame;
int frameNumber = 0;

bool CallFrame() {
    return currentFrame(frameNumber++);
}
}  // namespace

TestEngine::TestEngine() : hge(hgeCreate(HGE_VERSION)) {
    hge->System_SetState(HGE_SCREENWIDTH, 1024);
    hge->System_SetState(HGE_SCREENHEIGHT, 768);
    hge->System_SetState(HGE_FPS, 100);
    initiated = hge->System_Initiate();
}

TestEngine::~TestEngine() {
    hge->System_Shutdown();
    hge->Release();
}

void TestEngine::RunFrames(int count, std::function<bool(int frame)> frame) {
    currentFrame = std::move(frame);
    frameNumber = 0;
    headless::SetFrameLimit(count);
    hge->System_SetState(HGE_FRAMEFUNC, CallFrame);
    hge->System_Start();
    headless::SetFrameLimit(-1);
    // Releases whatever the test's function captured.
    currentFrame = nullptr;
}
