/*
 * Plays the game once and gathers what its frames did. RunReplay settles the paths, enters the
 * data folder, drops what an earlier run left behind, installs two frame hooks and hands control
 * to RunProgram. The hooks switch drawing on for screenshot frames and turn the program's state
 * into records for the trace file, the inspect callback and the result. Input, hooks and frame
 * limit would outlive the run, so they are reset after it.
 */
#include "tools/replay/Replay.h"

#include <filesystem>
#include <fstream>

#include "app/Program.h"
#include "platform/AudioTrace.h"
#include "platform/Recording.h"
#include "platform/headless.h"

namespace {

// Paths given by the caller are taken from where the caller stands, although
// the run itself happens in the data folder.
std::string Absolute(const std::string& path) {
    return path.empty() ? path : std::filesystem::absolute(path).string();
}

void ClearInput() {
    for (int key = 0; key < 256; ++key)
        headless::SetKey(key, false);
    headless::SetMouse(0, 0);
}

// The frames to run: the script's quit closes the window before its frame.
int FramesToRun(const ReplayOptions& options) {
    // With a quit at frame 50, frames = -1 gives 50 and frames = 30 gives 30: the earlier end
    // wins.
    const std::optional<int> quit = options.script.quitFrame;
    if (quit && (options.frames < 0 || *quit < options.frames))
        return *quit;
    return options.frames;
}

}  // namespace

ReplayResult RunReplay(const ReplayOptions& options) {
    ReplayResult result;
    std::error_code failure;
    const std::filesystem::path callerFolder = std::filesystem::current_path();
    std::ofstream trace;
    if (!options.tracePath.empty()) {
        trace.open(Absolute(options.tracePath));
        if (!trace) {
            result.exitStatus = 2;
            result.error = "can't write the trace " + options.tracePath;
            return result;
        }
    }
    // Resolved before the folder changes below; afterwards a relative path would land in the data
    // folder.
    std::map<int, std::string> screenshots;
    for (const auto& [frame, path] : options.screenshots)
        screenshots[frame] = Absolute(path);
    std::filesystem::current_path(options.dataDir, failure);
    if (failure) {
        result.exitStatus = 2;
        result.error = "can't enter the data folder " + options.dataDir;
        return result;
    }

    // Sounds and messages left from before would otherwise be counted in the first record.
    Audio_TakePlayLog();
    headless::TakeMessages();
    ClearInput();
    headless::SetRendering(false);
    headless::SetFrameLimit(FramesToRun(options));
    platform::PlayBack(std::make_shared<Script>(options.script));
    // The hooks hold references to locals of this function, so they must be removed before it
    // returns.
    headless::SetFrameHooks({
        [&](int frame) { headless::SetRendering(screenshots.contains(frame)); },
        [&](int frame) {
            if (auto shot = screenshots.find(frame); shot != screenshots.end()) {
                if (!headless::SaveScreenshot(shot->second)) {
                    result.error = "can't write the screenshot " + shot->second;
                }
                headless::SetRendering(false);
            }
            // Records are built only for someone who reads them.
            if (!trace && !options.inspect && !options.keepTrace)
                return;
            FrameRecord record = CaptureFrame(frame, *RunningProgram());
            for (headless::Message& message : headless::TakeMessages()) {
                record.messages.push_back({std::move(message.caption), std::move(message.text)});
            }
            if (trace)
                trace << ToJson(record) << '\n';
            if (options.inspect)
                options.inspect(record, *RunningProgram());
            if (options.keepTrace)
                result.frames.push_back(std::move(record));
        },
    });
    result.exitStatus = RunProgram();
    platform::PlayBack(nullptr);
    headless::SetFrameHooks({});
    headless::SetFrameLimit(-1);
    ClearInput();
    std::filesystem::current_path(callerFolder, failure);
    return result;
}
