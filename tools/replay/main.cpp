// rozevurivi-replay [--data DIR] [--script FILE] [--frames N] [--trace FILE]
//                   [--screenshot K:FILE.png]...
// Plays the game without a display, driven by a script, and writes what
// happened in each frame as JSON Lines.
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

#include "tools/replay/Replay.h"

namespace {

// Returns 2, the status RunReplay also gives for bad options, so main can return the call
// directly.
int Usage(const std::string& problem) {
    std::fprintf(stderr,
                 "rozevurivi-replay: %s\n"
                 "usage: rozevurivi-replay [--data DIR] [--script FILE] [--frames N]\n"
                 "                         [--trace FILE] [--screenshot K:FILE.png]...\n",
                 problem.c_str());
    return 2;
}

// stoi stops at the first character that doesn't fit, so the length check refuses "12x". It throws
// on text without a number or with one too large for an int, which is refused as well. Zero is
// accepted.
bool ParseCount(const std::string& text, int& value) {
    try {
        size_t used = 0;
        value = std::stoi(text, &used);
        return used == text.size() && value >= 0;
    } catch (...) {
        return false;
    }
}

}  // namespace

int main(int argc, char** argv) {
    ReplayOptions options;
    options.dataDir = ROZ_DEFAULT_DATA_DIR;
    // The result's frames are not read here, so a long run need not hold them all in memory.
    options.keepTrace = false;
    for (int i = 1; i < argc; ++i) {
        const std::string flag = argv[i];
        // Each option takes a value, so the loop moves two arguments at a time; a last word left
        // alone is refused before its name is checked.
        if (i + 1 >= argc)
            return Usage("missing value after " + flag);
        const std::string value = argv[++i];
        if (flag == "--data") {
            options.dataDir = value;
        } else if (flag == "--script") {
            std::ifstream file(value);
            if (!file)
                return Usage("can't read the script " + value);
            std::stringstream text;
            text << file.rdbuf();
            std::string error;
            // A second --script adds its events to those of the first.
            if (!ParseScript(text.str(), options.script, error))
                return Usage(error);
        } else if (flag == "--frames") {
            if (!ParseCount(value, options.frames))
                return Usage("--frames needs a number");
        } else if (flag == "--trace") {
            options.tracePath = value;
        } else if (flag == "--screenshot") {
            // The first colon splits, so the file name may hold more of them: "12:a:b.png" saves
            // frame 12 as "a:b.png". A repeated frame keeps the last name.
            const size_t colon = value.find(':');
            int frame = 0;
            if (colon == std::string::npos || !ParseCount(value.substr(0, colon), frame)) {
                return Usage("--screenshot needs FRAME:FILE.png");
            }
            options.screenshots[frame] = value.substr(colon + 1);
        } else {
            return Usage("unknown option " + flag);
        }
    }
    const ReplayResult result = RunReplay(options);
    if (!result.error.empty())
        std::fprintf(stderr, "rozevurivi-replay: %s\n", result.error.c_str());
    return result.exitStatus;
}
