// The start of the game as a program of its own: where its data and log are,
// and the player's settings, which override the engine's configuration for
// the window, the sound volumes and the keys.
#pragma once

#include <optional>
#include <string>

namespace platform {

// What the command line asks for this run; nothing of it is kept.
struct LaunchOptions {
    std::string dataFolder;        // empty: looked for
    std::optional<bool> windowed;  // unset: as the settings say
    bool mute = false;
    std::string recordFile;  // record the play into it (a replay script)
    std::string playFile;    // show the play recorded in it
};

// Finds the game's data and makes it the working folder, chooses where the
// log goes (beside a build's data; for an installed game below
// $XDG_STATE_HOME/rozevurivi), reads $XDG_CONFIG_HOME/rozevurivi/settings.ini
// and starts the recording or reads the play to show. False, after one
// message, when no folder holds the data (saying where it looked), the
// recording cannot be written or the play cannot be read.
bool PrepareLaunch(const LaunchOptions& options);

// After a run that ended normally (status 0), keeps what the player chose
// while playing (full screen or window, the window's size and place) in the
// settings file. A recording is written out after any run.
void FinishLaunch(int status);

}  // namespace platform
