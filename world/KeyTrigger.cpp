#include "world/KeyTrigger.h"

#include "platform/hge.h"

void KeyTrigger::Update() {
    HGE* hge = hgeCreate(HGE_VERSION);
    const bool reading = hge->Input_GetKeyState(key);
    hge->Release();
    if (down) {
        released = !reading;
        pressed = false;
    } else {
        pressed = reading;
        released = false;
    }
    down = reading;
}
