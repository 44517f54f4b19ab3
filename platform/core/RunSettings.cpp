/*
 * Holds the one set of run settings that the whole program shares, and derives volume factors and
 * log paths from it.
 */
#include "platform/core/RunSettings.h"

namespace platform {

RunSettings& CurrentRun() {
    // Built at the first call, so it is ready whenever it is first asked for.
    static RunSettings run;
    return run;
}

float MusicGain() {
    return float(CurrentRun().settings.musicVolume) / 100.0f;
}

float EffectsGain() {
    return float(CurrentRun().settings.effectsVolume) / 100.0f;
}

std::string LogPath(const std::string& name) {
    const std::optional<std::filesystem::path>& folder = CurrentRun().logFolder;
    // An unset folder gives the bare name, which the system resolves against the working folder;
    // an empty one gives an empty path.
    if (!folder)
        return name;
    return folder->empty() ? "" : (*folder / name).string();
}

}  // namespace platform
