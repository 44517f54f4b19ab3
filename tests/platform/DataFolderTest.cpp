// Where the game finds its data: the requested folder alone, else the working
// folder, data/ beside the program, then the installed folder; and whether the
// log stays beside the data (a build) or goes to the player's state folder.
#include <gtest/gtest.h>

#include <filesystem>

#include "platform/core/DataFolder.h"
#include "tests/support/TempFolder.h"

namespace {

namespace fs = std::filesystem;
using platform::DataCandidate;

// Below the test's folder, where the program is in bin/; "installed" is the
// installed data folder as seen from there.
fs::path Below(const fs::path& root, const std::string& name) {
    return name == "installed" ? (root / "bin" / ROZ_DATA_FROM_PROGRAM).lexically_normal()
                               : root / name;
}

// The candidates below the test's folder: an install on this machine is not
// the test's.
std::vector<DataCandidate> CandidatesBelow(const fs::path& root, const std::string& requested,
                                           const fs::path& working) {
    std::vector<DataCandidate> candidates =
        platform::DataCandidates(requested, working, root / "bin");
    std::erase_if(candidates, [&](const DataCandidate& candidate) {
        return !fs::absolute(candidate.folder)
                    .lexically_normal()
                    .string()
                    .starts_with(root.string());
    });
    return candidates;
}

void MakeData(const fs::path& folder) {
    for (const char* part : {"GameImages", "Audio", "Levels"})
        fs::create_directories(folder / part);
}

TEST(DataFolderTest, TheFirstFolderThatHoldsTheDataIsTaken) {
    const struct {
        const char* what;
        std::vector<const char*> holding;
        const char* requested;
        const char* found;  // null: none
        bool buildTree;
    } cases[] = {
        {"the working folder first", {"work", "bin/data", "installed"}, "", "work", true},
        {"a build's data beside the program", {"bin/data", "installed"}, "", "bin/data", true},
        {"an install moved elsewhere", {"installed"}, "", "installed", false},
        {"the requested folder only", {"work", "other"}, "other", "other", false},
        {"a requested folder without data", {"work", "bin/data"}, "nothing", nullptr, false},
        {"a folder missing one part", {}, "", nullptr, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TempFolder folder;
        const fs::path root = folder.path();
        fs::create_directories(root / "work");
        fs::create_directories(root / "bin");
        for (const char* holding : c.holding)
            MakeData(Below(root, holding));
        fs::create_directories(root / "work/GameImages");  // not all of the data
        const std::string requested = *c.requested ? (root / c.requested).string() : "";
        const auto found =
            platform::FindDataFolder(CandidatesBelow(root, requested, root / "work"));
        ASSERT_EQ(found.has_value(), c.found != nullptr);
        if (found) {
            EXPECT_EQ(found->folder, Below(root, c.found));
            EXPECT_EQ(found->buildTree, c.buildTree);
        }
    }
}

TEST(DataFolderTest, AnInstalledGameStartedInItsOwnDataFolderIsStillInstalled) {
    TempFolder folder;
    const fs::path installed = Below(folder.path(), "installed");
    MakeData(installed);
    fs::create_directories(folder.path() / "bin");
    WorkingFolder inside(installed);
    const auto found = platform::FindDataFolder(CandidatesBelow(folder.path(), "", "."));
    ASSERT_TRUE(found);
    EXPECT_EQ(found->where, "the working folder");
    EXPECT_EQ(found->folder, installed) << "absolute";
    EXPECT_FALSE(found->buildTree) << "the log goes to the player's state folder";
}

}  // namespace
