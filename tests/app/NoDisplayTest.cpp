// The real game on a machine without a display: it says why and exits with a
// failure status instead of running unseen, and its log says so too, without
// writing through a link that stands at the log's name.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "tests/support/TempFolder.h"

namespace {

namespace fs = std::filesystem;

// A working folder holding the built data, as a build's own: the log is
// written there.
class NoDisplayTest : public ::testing::Test {
  protected:
    NoDisplayTest() {
        for (const char* data : {"GameImages", "Audio", "Levels"})
            fs::create_directory_symlink(fs::path(ROZ_DATA_DIR) / data, folder.path() / data);
    }
    // Standard error of the game.
    std::string Run() {
        const fs::path errors = folder.path() / "stderr.txt";
        const std::string command = "cd " + folder.path().string() +
                                    " && env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER "
                                    "SDL_AUDIODRIVER=dummy HOME=" +
                                    folder.path().string() + " " ROZ_GAME_BINARY " 2>" +
                                    errors.string();
        const int status = std::system(command.c_str());
        EXPECT_TRUE(WIFEXITED(status));
        EXPECT_NE(WEXITSTATUS(status), 0);
        return ReadFile(errors);
    }

    TempFolder folder;
};

TEST_F(NoDisplayTest, TheGameSaysWhyAndExitsWithAFailure) {
    const std::string errors = Run();
    EXPECT_NE(errors.find("Error: No display found"), std::string::npos) << errors;
    EXPECT_NE(ReadFile(folder.path() / "zare-zarizu.log").find("No display found"),
              std::string::npos)
        << "also in the log";
}

TEST_F(NoDisplayTest, ALinkAtTheLogsNameIsNotFollowed) {
    const fs::path canary = folder.Write("canary", "the player's own file\n");
    fs::create_symlink(canary, folder.path() / "zare-zarizu.log");
    const std::string errors = Run();
    EXPECT_NE(errors.find("Can't write the log zare-zarizu.log (a symbolic link stands in its "
                          "place): the game goes on without it"),
              std::string::npos)
        << errors;
    EXPECT_NE(errors.find("Error: No display found"), std::string::npos) << errors;
    EXPECT_EQ(ReadFile(canary), "the player's own file\n");
}

}  // namespace
