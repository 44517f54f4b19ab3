// The real game on a machine without a display: it says why and exits with a
// failure status instead of running unseen.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "tests/support/TempFolder.h"

namespace {

TEST(NoDisplayTest, TheGameSaysWhyAndExitsWithAFailure) {
    TempFolder folder;
    const std::string errors = (folder.path() / "stderr.txt").string();
    const std::string command = "cd " + folder.path().string() +
                                " && env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER "
                                "SDL_AUDIODRIVER=dummy " ROZ_GAME_BINARY " 2>" +
                                errors;
    const int status = std::system(command.c_str());
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_NE(WEXITSTATUS(status), 0);
    std::stringstream text;
    text << std::ifstream(errors).rdbuf();
    EXPECT_NE(text.str().find("Error: No display found"), std::string::npos) << text.str();
    std::stringstream log;
    log << std::ifstream(folder.path() / "zare-zarizu.log").rdbuf();
    EXPECT_NE(log.str().find("No display found"), std::string::npos) << "also in the log";
}

}  // namespace
