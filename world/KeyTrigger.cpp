/*
 * The edges come from comparing the new reading with down, which is overwritten last.
 */
#include "world/KeyTrigger.h"

#include "world/EngineReads.h"

void KeyTrigger::Update() {
    const bool reading = KeyHeld(key);
    if (down) {
        released = !reading;
        pressed = false;
    } else {
        pressed = reading;
        released = false;
    }
    down = reading;
}
