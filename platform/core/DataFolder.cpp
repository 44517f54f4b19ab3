/*
 * Finds the folder with the game's data by trying candidates in order of preference.
 * DataCandidates builds the list, and FindDataFolder takes the first entry that HoldsGameData
 * accepts, makes its path absolute and settles whether it counts as a build's data.
 */
#include "platform/core/DataFolder.h"

#include <algorithm>

namespace platform {
namespace {
constexpr const char* kDataFolders[] = {"GameImages", "Audio", "Levels"};

bool SameFolder(const std::filesystem::path& a, const std::filesystem::path& b) {
    // With an error code a folder that does not exist compares as different instead of throwing.
    std::error_code error;
    return std::filesystem::equivalent(a, b, error);
}
}  // namespace

std::vector<DataCandidate> DataCandidates(const std::string& requested,
                                          const std::filesystem::path& workingFolder,
                                          const std::filesystem::path& programFolder) {
    // A requested folder is the sole candidate, so a wrong one is reported rather than replaced by
    // another.
    if (!requested.empty())
        return {{requested, "the folder given with --data", false}};
    std::vector<DataCandidate> candidates{{workingFolder, "the working folder", true}};
    // With an empty program folder, "data" would be a relative path and mean the working folder's
    // own.
    if (!programFolder.empty()) {
        candidates.push_back({programFolder / "data", "data/ beside the program", true});
        candidates.push_back({programFolder / ROZ_DATA_FROM_PROGRAM,
                              "the installed data folder beside the program", false});
    }
    candidates.push_back({ROZ_INSTALLED_DATA_DIR, "the installed data folder", false});
    return candidates;
}

std::optional<DataCandidate> FindDataFolder(const std::vector<DataCandidate>& candidates) {
    for (auto found = candidates.begin(); found != candidates.end(); ++found) {
        if (!HoldsGameData(found->folder))
            continue;
        DataCandidate data = *found;
        std::error_code error;
        data.folder = std::filesystem::absolute(data.folder, error).lexically_normal();
        if (!data.folder.has_filename())  // "/games/data/" names the same folder as "/games/data"
            data.folder = data.folder.parent_path();
        // The working folder may itself be the installed one. It then matches a later candidate
        // that is not a build tree and loses the mark.
        data.buildTree = data.buildTree && std::none_of(found, candidates.end(), [&](auto& other) {
                             return !other.buildTree && SameFolder(data.folder, other.folder);
                         });
        return data;
    }
    return std::nullopt;
}

bool HoldsGameData(const std::filesystem::path& folder) {
    // All three folders must be there; one that is missing or cannot be examined rules the
    // candidate out.
    return std::all_of(std::begin(kDataFolders), std::end(kDataFolders), [&](const char* name) {
        std::error_code error;
        return std::filesystem::is_directory(folder / name, error);
    });
}

std::filesystem::path ProgramFolder() {
    std::error_code error;
    // On Linux this link names the running program; if it cannot be read, the empty result makes
    // DataCandidates leave out the places beside the program.
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
    return error ? std::filesystem::path() : program.parent_path();
}

}  // namespace platform
