#include "platform/Launch.h"

#include <cstdio>
#include <filesystem>

#include "platform/MessageBox.h"
#include "platform/core/DataFolder.h"
#include "platform/core/Log.h"
#include "platform/core/RunSettings.h"
#include "platform/core/SettingsFile.h"
#include "platform/core/UserFolders.h"

namespace platform {
namespace {

std::filesystem::path settingsFile;  // empty: no home folder, nothing kept
LoadedSettings loaded;

std::string NoDataMessage(const std::vector<DataCandidate>& candidates) {
    std::string text = "The game's data (GameImages, Audio and Levels) was not found. Looked in";
    for (const DataCandidate& candidate : candidates)
        text += (&candidate == &candidates.front() ? ": " : "; ") + candidate.where + " (" +
                candidate.folder.string() + ")";
    return text + (candidates.size() > 1 ? ". Name the data folder with --data DIR." : ".");
}

bool EnterDataFolder(const LaunchOptions& options) {
    std::error_code error;
    const std::vector<DataCandidate> candidates =
        DataCandidates(options.dataFolder, std::filesystem::current_path(error), ProgramFolder());
    const std::optional<DataCandidate> data = FindDataFolder(candidates);
    if (data)
        std::filesystem::current_path(data->folder, error);
    if (!data || error) {
        ShowMessageBox(NoDataMessage(candidates).c_str(), "Error", MB_OK | MB_ICONERROR);
        return false;
    }
    LogLine("Game data: " + data->folder.string() + " (" + data->where + ")");
    // A build keeps its log beside its data; an installed game's data is
    // shared by every player and may be read-only.
    if (!data->buildTree) {
        const std::filesystem::path logFolder = XdgFolder("XDG_STATE_HOME", ".local/state");
        if (!logFolder.empty())
            MakePrivateFolder(logFolder);
        CurrentRun().logFolder = logFolder;
    }
    return true;
}

void ReadSettings(const LaunchOptions& options) {
    const std::filesystem::path folder = XdgFolder("XDG_CONFIG_HOME", ".config");
    if (folder.empty()) {
        LogLine("No home folder: the settings are neither read nor kept");
    } else {
        settingsFile = folder / "settings.ini";
        loaded = LoadSettings(settingsFile);
    }
    Settings& run = CurrentRun().settings = loaded.settings;
    if (options.windowed)
        run.fullscreen = !*options.windowed;
    if (options.mute)
        run.musicVolume = run.effectsVolume = 0;
}

}  // namespace

bool PrepareLaunch(const LaunchOptions& options) {
    if (!EnterDataFolder(options))
        return false;
    ReadSettings(options);
    return true;
}

void FinishLaunch(int status) {
    if (status != 0 || settingsFile.empty() || !loaded.replaceable)
        return;
    Settings kept = loaded.settings;
    const PlayerChoices& choices = CurrentRun().choices;
    if (choices.fullscreen)
        kept.fullscreen = choices.fullscreen;
    if (choices.window)
        kept.window = *choices.window;
    std::string error;
    if (SettingsText(kept) != loaded.text && !SaveSettings(settingsFile, kept, error))
        std::fprintf(stderr, "The settings were not kept: %s\n", error.c_str());
}

}  // namespace platform
