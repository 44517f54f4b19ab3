/*
 * Takes the program from its command line to a run ready to start, and settles what is kept when
 * it ends. PrepareLaunch moves into the data folder, loads the settings, then starts any playback
 * and recording; a step that fails shows a message and stops the launch. FinishLaunch ends the
 * recording and saves the player's choices. They share the loaded settings, the settings file's
 * path and the recording's name, so PrepareLaunch has to come first.
 */
#include "platform/Launch.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <memory>

#include "platform/MessageBox.h"
#include "platform/Recording.h"
#include "platform/RegularFile.h"
#include "platform/core/DataFolder.h"
#include "platform/core/Log.h"
#include "platform/core/RunSettings.h"
#include "platform/core/SettingsFile.h"
#include "platform/core/UserFolders.h"

namespace platform {
namespace {

std::filesystem::path settingsFile;  // empty: no home folder, nothing kept
LoadedSettings loaded;
std::string recordingFile;  // the recording being made, as named

// A recorded play may last hours; a script of this size is none.
constexpr std::size_t kMostScriptBytes = 256u << 20;

// The first candidate is told from the rest by its address, to get a colon where they get a
// semicolon. With a single candidate the hint about --data is left out.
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
    // A folder that was found but cannot be entered counts as a failure too. Entering it
    // overwrites error, so an earlier failure to read the current folder no longer matters by
    // then.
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
    // run refers to the current run's own copy, so the overrides below do not reach loaded.
    Settings& run = CurrentRun().settings = loaded.settings;
    // Unset leaves the setting as it was; set to false, it asks for fullscreen.
    if (options.windowed)
        run.fullscreen = !*options.windowed;
    if (options.mute)
        run.musicVolume = run.effectsVolume = 0;
}

// Returns false so that a caller can report and fail in one statement.
bool Refuse(const std::string& text) {
    ShowMessageBox(text.c_str(), "Error", MB_OK | MB_ICONERROR);
    return false;
}

// path as the caller named it, absolute: found from the caller's folder.
std::string FromCaller(const std::string& path) {
    std::error_code error;
    const std::filesystem::path absolute = std::filesystem::absolute(path, error);
    return error ? path : absolute.string();
}

// name is the file as the caller wrote it, for messages; path is the one opened. A script that
// cannot be read or parsed is not handed to PlayBack.
bool ReadPlay(const std::string& name, const std::string& path) {
    std::string text, error;
    if (!ReadRegularFile(path, kMostScriptBytes, text)) {
        return Refuse("Can't read the recorded play " + name + " (" +
                      (errno == EINVAL  ? "it is not a regular file"
                       : errno == EFBIG ? "it is too large"
                                        : std::strerror(errno)) +
                      ").");
    }
    auto script = std::make_shared<Script>();
    if (!ParseScript(text, *script, error))
        return Refuse("Can't play " + name + ": " + error);
    PlayBack(std::move(script));
    LogLine("Playing back " + name);
    return true;
}

bool StartRecordingInto(const std::string& name, const std::string& path) {
    std::string error;
    if (!StartRecording(path, error))
        return Refuse("Can't record the play into " + name + " (" + error + ").");
    recordingFile = name;
    LogLine("Recording the play into " + name);
    return true;
}

}  // namespace

bool PrepareLaunch(const LaunchOptions& options) {
    // Files named on the command line are found from where the game was
    // started, before it moves into its data folder.
    const std::string playPath = FromCaller(options.playFile);
    const std::string recordPath = FromCaller(options.recordFile);
    if (!EnterDataFolder(options))
        return false;
    ReadSettings(options);
    if (!options.playFile.empty() && !ReadPlay(options.playFile, playPath))
        return false;
    // Recording starts last, so a launch refused earlier does not begin one.
    return options.recordFile.empty() || StartRecordingInto(options.recordFile, recordPath);
}

void FinishLaunch(int status) {
    std::string error;
    // Done whatever the status, so that a recording is ended after a failed run too.
    if (!FinishRecording(error)) {
        std::fprintf(stderr, "The recording %s was not written whole: %s\n", recordingFile.c_str(),
                     error.c_str());
    }
    // The settings are saved only after status 0, with a file to hold them, and if loading marked
    // that file as replaceable.
    if (status != 0 || settingsFile.empty() || !loaded.replaceable)
        return;
    // Starts from the settings as read, so a mute or window mode asked for on the command line
    // lasts for one run unless the player chose it as well.
    Settings kept = loaded.settings;
    const PlayerChoices& choices = CurrentRun().choices;
    if (choices.fullscreen)
        kept.fullscreen = choices.fullscreen;
    if (choices.window)
        kept.window = *choices.window;
    // Compared as text, so a file that already says the same is not written again.
    if (SettingsText(kept) != loaded.text && !SaveSettings(settingsFile, kept, error))
        std::fprintf(stderr, "The settings were not kept: %s\n", error.c_str());
}

}  // namespace platform
