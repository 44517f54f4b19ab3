// The program's spine: the three screens that live for the whole run, the
// entry that configures and runs the engine, and the frame and render
// callbacks that advance and draw whichever screen is current.
#pragma once

#include "platform/hge.h"
#include "screens/Intro.h"
#include "screens/Menu.h"
#include "world/Game.h"

// Constructed in this order before the entry runs, destroyed in reverse after.
struct ProgramObjects {
    Game game;
    Menu menu;
    Intro intro;
};

// Builds the three screens, runs the entry and tears them down; the exit
// status of the program.
int RunProgram();

// The program being run, while RunProgram runs; null otherwise.
ProgramObjects* RunningProgram();

// The entry itself: start-up, the engine loop, shutdown. Returns 0 after a
// normal run, 1 when the engine or the intro could not start.
int ProgramEntry(ProgramObjects& program);
// The same with other frame and render callbacks, which call FrameStep and
// RenderStep themselves: a test that looks at each frame of the real program.
int ProgramEntry(ProgramObjects& program, hgeCallback frame, hgeCallback render);

// One frame of the screen dispatch; true ends the loop. The screen state
// changes here and nowhere else: drawing only reads it.
bool FrameStep(ProgramObjects& program);
// Draws the screen of the current state.
void RenderStep(ProgramObjects& program);
