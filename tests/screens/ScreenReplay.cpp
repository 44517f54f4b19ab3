/*
 * Turns a script into replay options over the data folder and runs them; a script that does not
 * parse fails the test, yet the run still follows.
 */
#include "tests/screens/ScreenReplay.h"

#include <gtest/gtest.h>

ReplayResult ReplayScreens(const ScreenPictures& data, const std::string& script, int frames,
                           Inspect inspect, std::map<int, std::string> screenshots) {
    ReplayOptions options;
    options.dataDir = data.folder().path().string();
    std::string error;
    EXPECT_TRUE(ParseScript(script, options.script, error)) << error;
    options.frames = frames;
    options.inspect = std::move(inspect);
    options.screenshots = std::move(screenshots);
    return RunReplay(options);
}
