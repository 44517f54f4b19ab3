// Single reads of the engine clock and input for the game's objects, and the
// one thing they tell the input, each taking the shared engine interface and
// releasing it again.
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

// The screen point the game aims from in this frame (the gun's pivot), which a
// game controller's stick aims around.
void AimFrom(double x, double y);
