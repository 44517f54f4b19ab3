/*
 * Wraps single engine calls: hgeCreate takes a counted reference to the shared engine and Release
 * gives it back, so each function has to pair the two.
 */
#include "world/EngineReads.h"

#include "platform/hge.h"

float FrameDelta() {
    HGE* hge = hgeCreate(HGE_VERSION);
    // Kept in a local because the interface is not to be used after Release.
    const float delta = hge->Timer_GetDelta();
    hge->Release();
    return delta;
}

float EngineTime() {
    HGE* hge = hgeCreate(HGE_VERSION);
    const float time = hge->Timer_GetTime();
    hge->Release();
    return time;
}

bool KeyHeld(int key) {
    HGE* hge = hgeCreate(HGE_VERSION);
    const bool held = hge->Input_GetKeyState(key);
    hge->Release();
    return held;
}

MousePoint MousePosition() {
    HGE* hge = hgeCreate(HGE_VERSION);
    MousePoint point{};
    hge->Input_GetMousePos(&point.x, &point.y);
    hge->Release();
    return point;
}

void AimFrom(double x, double y) {
    HGE* hge = hgeCreate(HGE_VERSION);
    hge->Input_SetAimOrigin(float(x), float(y));
    hge->Release();
}
