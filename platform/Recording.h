// A play recorded as a replay script (platform/ReplayScript.h), or one played
// back from a script, in the engine runs that start from now on.
#pragma once

#include <memory>
#include <string>

#include "platform/ReplayScript.h"

namespace platform {

// What the player does is written into path from the next engine start on,
// with the calendar clock starting now. False, with the reason, when the
// file cannot be written.
bool StartRecording(const std::string& path, std::string& error);
// Writes the recording out and ends it; false, with the reason, when it could
// not be written whole. True when there is none.
bool FinishRecording(std::string& error);

// The script's events come in before the steps of their frames, and the
// calendar clock starts where it says; the window passes on nothing the
// player does meanwhile. Null: no script.
void PlayBack(std::shared_ptr<const Script> script);

}  // namespace platform
