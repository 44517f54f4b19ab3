// Where the game's data (GameImages, Audio, Levels) is found at start.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace platform {

struct DataCandidate {
    std::filesystem::path folder;
    std::string where;       // how the player would name it: "the working folder"
    bool buildTree = false;  // a build's own data folder: the log stays beside it
};

// The folders to try, in order: only the requested one when there is one;
// else the working folder, data/ beside the program (a build), and the
// installed data folder, first as seen from the program (a moved install)
// and then where the install put it.
std::vector<DataCandidate> DataCandidates(const std::string& requested,
                                          const std::filesystem::path& workingFolder,
                                          const std::filesystem::path& programFolder);

// The first candidate that holds the data, as an absolute path. A build-tree
// candidate that is one of the installed folders listed after it counts as
// installed: an installed game started from inside its data folder.
std::optional<DataCandidate> FindDataFolder(const std::vector<DataCandidate>& candidates);

bool HoldsGameData(const std::filesystem::path& folder);

// The folder of the running program; empty when it cannot be told.
std::filesystem::path ProgramFolder();

}  // namespace platform
