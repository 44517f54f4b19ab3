// The engine's log never writes through a link or into a FIFO or device that
// stands at its name, never blocks on one, and a log it cannot open does not
// stop the run. The game and the replay runner share it.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <string>

#include "platform/core/Log.h"
#include "tests/support/TempFolder.h"
#include "tools/replay/Replay.h"

namespace {

namespace fs = std::filesystem;

enum class Standing { Nothing, OldLog, LinkToFile, DanglingLink, Fifo, Folder };

// Puts what the case names at the log's path; "canary" beside it is what a
// link points to.
void Place(Standing standing, const TempFolder& folder, const fs::path& log) {
    const fs::path canary = folder.path() / "canary";
    switch (standing) {
        case Standing::Nothing:
            break;
        case Standing::OldLog:
            folder.Write("game.log", "a longer line from the run before this one\n");
            break;
        case Standing::LinkToFile:
            fs::create_symlink(canary, log);
            break;
        case Standing::DanglingLink:
            fs::remove(canary);
            fs::create_symlink(canary, log);
            break;
        case Standing::Fifo:
            ASSERT_EQ(mkfifo(log.c_str(), 0644), 0);
            break;
        case Standing::Folder:
            fs::create_directory(log);
            break;
    }
}

TEST(LogFileTest, OnlyAPlainFileOrNoneBecomesTheLog) {
    const struct {
        Standing standing;
        bool written;
    } cases[] = {
        {Standing::Nothing, true},       {Standing::OldLog, true}, {Standing::LinkToFile, false},
        {Standing::DanglingLink, false}, {Standing::Fifo, false},  {Standing::Folder, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(int(c.standing));
        TempFolder folder;
        folder.Write("canary", "the player's own file\n");
        const fs::path log = folder.path() / "game.log";
        Place(c.standing, folder, log);
        platform::LogLine("before the log was named");
        platform::OpenLogFile(log.string());  // a FIFO would block here
        platform::LogLine("after");
        platform::CloseLogFile();
        if (c.written) {
            EXPECT_EQ(ReadFile(log), "before the log was named\nafter\n") << "started afresh";
        } else {
            EXPECT_FALSE(fs::is_regular_file(fs::symlink_status(log))) << "left as it stood";
        }
        if (c.standing != Standing::DanglingLink)
            EXPECT_EQ(ReadFile(folder.path() / "canary"), "the player's own file\n");
        else
            EXPECT_FALSE(fs::exists(folder.path() / "canary")) << "no file made through the link";
    }
}

TEST(LogFileTest, TheReplayRunnerPlaysOnAndLeavesALinkedFileAlone) {
    TempFolder folder;
    for (const char* data : {"GameImages", "Audio", "Levels"})
        fs::create_directory_symlink(fs::path(ROZ_DATA_DIR) / data, folder.path() / data);
    const fs::path canary = folder.Write("canary", "the player's own file\n");
    fs::create_symlink(canary, folder.path() / "zare-zarizu.log");
    ReplayOptions options;
    options.dataDir = folder.path().string();
    options.frames = 3;
    const ReplayResult result = RunReplay(options);
    EXPECT_EQ(result.exitStatus, 0);
    EXPECT_EQ(result.frames.size(), 3u);
    EXPECT_EQ(ReadFile(canary), "the player's own file\n");
}

}  // namespace
