// settings.ini on disk: read tolerantly, written atomically, never lost
// silently.
#pragma once

#include <filesystem>
#include <string>

#include "platform/core/Settings.h"

namespace platform {

struct LoadedSettings {
    Settings settings;
    std::string text;         // the file as it was read; empty when there was none
    bool replaceable = true;  // false: a damaged file stays where it is and is not written over
};

// The settings in the file, or the defaults when there is none or it cannot
// be used (unreadable, not a regular file, too large, or not settings): such
// a file is moved aside to "<file>.bad". Logs one line saying which.
LoadedSettings LoadSettings(const std::filesystem::path& file);

// Writes a temporary file beside it and renames it into place, creating the
// folder (private to the player) when needed. False, with the reason, when
// the file could not be written; it is then left as it was.
bool SaveSettings(const std::filesystem::path& file, const Settings& settings, std::string& error);

}  // namespace platform
