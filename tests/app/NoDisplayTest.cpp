// The real game on a machine without a display it can open: it says why, and
// which display it tried, and exits with a failure status instead of running
// unseen.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "tests/support/TempFolder.h"

namespace {

TEST(NoDisplayTest, TheGameSaysWhyAndExitsWithAFailure) {
    struct Case {
        const char* environment;
        const char* reason;
    };
    const Case cases[] = {
        {"-u DISPLAY -u WAYLAND_DISPLAY",
         "No display found (DISPLAY and WAYLAND_DISPLAY are not set)"},
        // No server answers there.
        {"-u WAYLAND_DISPLAY DISPLAY=:9999", "Can't open the display (DISPLAY=:9999)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.environment);
        TempFolder folder;
        const std::string errors = (folder.path() / "stderr.txt").string();
        const std::string command = "cd " + folder.path().string() + " && env -u SDL_VIDEODRIVER " +
                                    c.environment +
                                    " SDL_AUDIODRIVER=dummy " ROZ_GAME_BINARY " 2>" + errors;
        const int status = std::system(command.c_str());
        ASSERT_TRUE(WIFEXITED(status));
        EXPECT_NE(WEXITSTATUS(status), 0);
        std::stringstream text;
        text << std::ifstream(errors).rdbuf();
        EXPECT_NE(text.str().find(std::string("Error: ") + c.reason), std::string::npos)
            << text.str();
        std::stringstream log;
        log << std::ifstream(folder.path() / "zare-zarizu.log").rdbuf();
        EXPECT_NE(log.str().find(c.reason), std::string::npos) << "also in the log";
    }
}

}  // namespace
