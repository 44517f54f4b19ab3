// The replay trace of the running program, for the browser's build: the
// page's tests read the screen, the hero and the shots from it.
#include <emscripten.h>

#include <string>

#include "app/Program.h"
#include "tools/replay/Trace.h"

extern "C" int roz_web_frames();

// The trace's line for the frame run last; "{}" while no program runs.
extern "C" EMSCRIPTEN_KEEPALIVE const char* roz_web_trace() {
    static std::string line;
    const ProgramObjects* program = RunningProgram();
    line = program ? ToJson(CaptureFrame(roz_web_frames() - 1, *program)) : "{}";
    return line.c_str();
}
