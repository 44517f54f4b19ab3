// Runs the program in a folder of screen pictures, driven by a replay script.
#pragma once

#include <functional>
#include <map>
#include <string>

#include "tests/screens/ScreenPictures.h"
#include "tools/replay/Replay.h"

using Inspect = std::function<void(const FrameRecord&, ProgramObjects&)>;

// frames limits the run; screenshots maps frames to PNG files.
ReplayResult ReplayScreens(const ScreenPictures& data, const std::string& script, int frames,
                           Inspect inspect = nullptr, std::map<int, std::string> screenshots = {});
