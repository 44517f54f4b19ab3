// Runs the real program on the headless backend with scripted input, recording
// a trace of every frame and screenshots of chosen frames.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/ReplayScript.h"
#include "tools/replay/Trace.h"

struct ReplayOptions {
    std::string dataDir;  // the working folder of the run
    Script script;
    int frames = -1;        // stop after this many frames; negative: when the game quits
    std::string tracePath;  // JSON Lines, one object per frame; empty: none
    std::map<int, std::string> screenshots;  // frame -> PNG file
    bool keepTrace = true;                   // also return the records
    // Called after each frame's record, with the program still running.
    std::function<void(const FrameRecord&, ProgramObjects&)> inspect;
};

struct ReplayResult {
    int exitStatus = 0;  // 0 after a normal run, 1 when the game could not start, 2 bad options
    std::string error;
    std::vector<FrameRecord> frames;
};

ReplayResult RunReplay(const ReplayOptions& options);
