// The real program in the window backend, on SDL's dummy video driver, in the
// built game's data folder, looked at after each frame's callback; what the
// look pushes into SDL's event queue reaches the game as the player's input
// before the next frame that is drawn.
#pragma once

#include <SDL.h>

#include <functional>

#include "app/Program.h"

// Runs the program until it ends (an SDL_QUIT pushed by the look closes the
// window); its exit status.
int RunWatchedProgram(const std::function<void(int frame, ProgramObjects& program)>& look);

// Puts an event into SDL's queue; the test fails when it cannot.
void Push(SDL_Event event);
void PushKey(SDL_Scancode key, SDL_Keycode typed, bool down);
void PushMouseMotion(int x, int y);
void PushMouseButton(int x, int y, bool down);
void PushQuit();
