/*
 * Runs the program with a callback that looks at it after every frame step, and puts hand-made
 * input events into SDL's queue. The functions given to ProgramEntry take no arguments, so they
 * reach the program and the callback through pointers set just for the run.
 */
#include "tests/sdl/WatchedProgram.h"

#include <gtest/gtest.h>

#include "platform/core/RunSettings.h"
#include "tests/support/TempFolder.h"

namespace {
ProgramObjects* watched = nullptr;
const std::function<void(int, ProgramObjects&)>* watch = nullptr;
int frame = 0;

bool WatchedFrame() {
    // Kept until the callback has looked, so it sees the frame whatever the step returned.
    const bool end = FrameStep(*watched);
    (*watch)(frame++, *watched);
    return end;
}

bool WatchedRender() {
    RenderStep(*watched);
    return false;
}
}  // namespace

int RunWatchedProgram(const std::function<void(int frame, ProgramObjects& program)>& look) {
    // Declared before the program, so destroyed after it.
    const WorkingFolder data(ROZ_DATA_DIR);
    platform::CurrentRun().settings.fullscreen = false;
    ProgramObjects program;
    watched = &program;
    watch = &look;
    frame = 0;
    const int status = ProgramEntry(program, WatchedFrame, WatchedRender);
    // Both point at objects that may not outlive this call.
    watched = nullptr;
    watch = nullptr;
    return status;
}

// SDL copies the event, so a local one will do; 0 means filtered out, negative an error.
void Push(SDL_Event event) {
    EXPECT_EQ(SDL_PushEvent(&event), 1) << SDL_GetError();
}

void PushKey(SDL_Scancode key, SDL_Keycode typed, bool down) {
    SDL_Event event{};
    event.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    event.key.state = down ? SDL_PRESSED : SDL_RELEASED;
    event.key.keysym.scancode = key;
    event.key.keysym.sym = typed;
    Push(event);
}

void PushMouseMotion(int x, int y) {
    SDL_Event event{};
    event.type = SDL_MOUSEMOTION;
    event.motion.x = x;
    event.motion.y = y;
    Push(event);
}

void PushMouseButton(int x, int y, bool down) {
    SDL_Event event{};
    event.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
    event.button.button = SDL_BUTTON_LEFT;
    event.button.state = down ? SDL_PRESSED : SDL_RELEASED;
    event.button.clicks = 1;
    event.button.x = x;
    event.button.y = y;
    Push(event);
}

void PushQuit() {
    SDL_Event event{};
    event.type = SDL_QUIT;
    Push(event);
}
