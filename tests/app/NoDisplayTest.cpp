// The real game on a machine without a display it can open: it says why, and
// which display it tried, and exits with a failure status instead of running
// unseen; its log says so too, without writing through a link that stands at
// the log's name.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "tests/support/TempFolder.h"

namespace {

namespace fs = std::filesystem;

constexpr const char* kNoDisplay = "-u DISPLAY -u WAYLAND_DISPLAY";

// A working folder holding the built data, as a build's own: the log is
// written there.
class NoDisplayTest : public ::testing::Test {
  protected:
    NoDisplayTest() {
        for (const char* data : {"GameImages", "Audio", "Levels"})
            fs::create_directory_symlink(fs::path(ROZ_DATA_DIR) / data, folder.path() / data);
    }
    // Standard error of the game, started with the display variables given.
    std::string Run(const std::string& display) {
        const fs::path errors = folder.path() / "stderr.txt";
        const std::string command = "cd " + folder.path().string() + " && env -u SDL_VIDEODRIVER " +
                                    display +
                                    " SDL_AUDIODRIVER=dummy HOME=" + folder.path().string() +
                                    " " ROZ_GAME_BINARY " 2>" + errors.string();
        const int status = std::system(command.c_str());
        EXPECT_TRUE(WIFEXITED(status));
        EXPECT_NE(WEXITSTATUS(status), 0);
        return ReadFile(errors);
    }

    TempFolder folder;
};

TEST_F(NoDisplayTest, TheGameSaysWhyAndExitsWithAFailure) {
    struct Case {
        std::string display;
        std::string reason;
    };
    const Case cases[] = {
        {kNoDisplay, "No display found (DISPLAY and WAYLAND_DISPLAY are not set)"},
        // No server answers there.
        {"-u WAYLAND_DISPLAY DISPLAY=:9999", "Can't open the display (DISPLAY=:9999)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.display);
        const std::string errors = Run(c.display);
        EXPECT_NE(errors.find("Error: " + c.reason), std::string::npos) << errors;
        EXPECT_NE(ReadFile(folder.path() / "zare-zarizu.log").find(c.reason), std::string::npos)
            << "also in the log";
    }
}

TEST_F(NoDisplayTest, ALinkAtTheLogsNameIsNotFollowed) {
    const fs::path canary = folder.Write("canary", "the player's own file\n");
    fs::create_symlink(canary, folder.path() / "zare-zarizu.log");
    const std::string errors = Run(kNoDisplay);
    EXPECT_NE(errors.find("Can't write the log zare-zarizu.log (a symbolic link stands in its "
                          "place): the game goes on without it"),
              std::string::npos)
        << errors;
    EXPECT_NE(errors.find("Error: No display found"), std::string::npos) << errors;
    EXPECT_EQ(ReadFile(canary), "the player's own file\n");
}

}  // namespace
