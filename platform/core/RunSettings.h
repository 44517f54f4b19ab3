// The settings in force for this run of the game, read by the backends: the
// player's settings with the command line on top, where the log goes, and
// what the player changes while playing. Left alone (tests, replays) they are
// the defaults and change nothing of what the program configures.
#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "platform/ReplayScript.h"
#include "platform/core/PlayRecorder.h"
#include "platform/core/Settings.h"

namespace platform {

struct PlayerChoices {
    std::optional<bool> fullscreen;     // switched with Alt+Enter
    std::optional<WindowPlace> window;  // the window's last size and place while not full screen
};

struct RunSettings {
    Settings settings;
    // Unset: the working folder; empty: nowhere (no home folder to put it in).
    std::optional<std::filesystem::path> logFolder;
    PlayerChoices choices;
    // A play being recorded, or a script played back (platform/Recording.h).
    std::shared_ptr<PlayRecorder> recorder;
    std::shared_ptr<const Script> playback;
};

RunSettings& CurrentRun();

// The volume factors of music streams and of sound effects.
float MusicGain();
float EffectsGain();

// Where the log of this name goes; empty when nowhere.
std::string LogPath(const std::string& name);

}  // namespace platform
