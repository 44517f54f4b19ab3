#include "tests/support/TestEngine.h"

#include "platform/headless.h"

void TestEngine::RunFrames(int count, hgeCallback frame) {
    headless::SetFrameLimit(count);
    hge->System_SetState(HGE_FRAMEFUNC, frame);
    hge->System_Start();
    headless::SetFrameLimit(-1);
}
