/*
 * Starts and ends a recording or sets a playback by changing the shared run settings.
 */
#include "platform/Recording.h"

#include <ctime>
#include <utility>

#include "platform/core/RunSettings.h"

namespace platform {

bool StartRecording(const std::string& path, std::string& error) {
    CurrentRun().recorder = PlayRecorder::Open(path, std::int64_t(std::time(nullptr)), error);
    return CurrentRun().recorder != nullptr;
}

bool FinishRecording(std::string& error) {
    // The recorder leaves the run before its file is closed, so it is gone from there even when
    // Finish fails. Without a recording the result is true.
    const std::shared_ptr<PlayRecorder> recorder = std::exchange(CurrentRun().recorder, nullptr);
    return !recorder || recorder->Finish(error);
}

void PlayBack(std::shared_ptr<const Script> script) {
    CurrentRun().playback = std::move(script);
}

}  // namespace platform
