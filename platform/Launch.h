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
};

// Finds the game's data and makes it the working folder, chooses where the
// log goes (beside a build's data; for an installed game below
// $XDG_STATE_HOME/rozevurivi) and reads $XDG_CONFIG_HOME/rozevurivi/settings.ini.
// False, after one message saying where it looked, when no folder holds the data.
bool PrepareLaunch(const LaunchOptions& options);

// After a run that ended normally (status 0), keeps what the player chose
// while playing (full screen or window, the window's size and place) in the
// settings file.
void FinishLaunch(int status);

}  // namespace platform
