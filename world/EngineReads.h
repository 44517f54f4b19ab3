// Single reads of the engine clock and input for the game's objects,
// each taking the shared engine interface and releasing it again.
#pragma once

// This frame's time step, seconds.
float FrameDelta();
// The engine clock, seconds.
float EngineTime();
bool KeyHeld(int key);

struct MousePoint {
    float x, y;
};
MousePoint MousePosition();
