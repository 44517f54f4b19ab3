/*
 * Runs the replay program as a child process and judges it by its exit status, its standard error
 * and the trace or picture it leaves in a temporary folder. StartableData writes its pictures into
 * that folder and returns the start of an argument string, to which the test adds its options
 * before Replay passes the whole through the shell. Two of the tests start no process and call
 * ParseScript directly, to check its results and error text.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "platform/ReplayScript.h"
#include "tests/support/TempFolder.h"
#include "tests/support/TestMedia.h"

namespace {

struct CommandResult {
    int status;
    std::string errors;
};

// Runs the replay runner with the given arguments, standard error captured.
CommandResult Replay(const TempFolder& folder, const std::string& arguments) {
    const std::string errors = (folder.path() / "stderr.txt").string();
    // The shell splits this line at spaces and the paths go in unquoted, so the temporary folder's
    // path must hold none. A second call with the same folder overwrites stderr.txt, leaving the
    // errors of the latest run.
    const std::string command = std::string(ROZ_REPLAY_BINARY) + " " + arguments + " 2>" + errors;
    const int status = std::system(command.c_str());
    std::stringstream text;
    text << std::ifstream(errors).rdbuf();
    // std::system gives a wait status, not the exit code, so the code has to be unpacked. A run
    // ended by a signal gives -1, which matches neither 0 nor 2.
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, text.str()};
}

// "--data" with a folder holding the two pictures the intro cannot start
// without, so that the run does not depend on the built data.
std::string StartableData(const TempFolder& folder) {
    const auto images = folder.path() / "data" / "GameImages" / "Intro";
    std::filesystem::create_directories(images);
    WriteSolidPng((images / "rymd_1.png").string(), 1024, 768, 0xFF000000);
    WriteSolidPng((images / "rymdskepp_1.png").string(), 2048, 512, 0xFF000000);
    return "--data " + (folder.path() / "data").string() + " ";
}

TEST(ReplayCliTest, RunsWithoutADisplayAndTracesEveryFrame) {
    TempFolder folder;
    const auto trace = folder.path() / "t.jsonl";
    const CommandResult result =
        Replay(folder, StartableData(folder) + "--frames 50 --trace " + trace.string());
    ASSERT_EQ(result.status, 0) << result.errors;
    const std::vector<std::string> lines = ReadLines(trace);
    ASSERT_EQ(lines.size(), 50u);
    // rfind from position 0 can match at the very start alone, so this tests a prefix. Frame 0
    // already carries the time 0.01.
    EXPECT_EQ(lines.front().rfind("{\"frame\":0,\"time\":0.01,", 0), 0u) << lines.front();
    EXPECT_NE(lines.back().find("\"frame\":49,"), std::string::npos);
}

TEST(ReplayCliTest, TheBuiltGameStartsWithoutAnyErrorMessage) {
    TempFolder folder;
    const auto trace = folder.path() / "t.jsonl";
    // The built data folder, by default: every picture, sound and level present.
    ASSERT_EQ(Replay(folder, "--frames 3 --trace " + trace.string()).status, 0);
    const std::vector<std::string> lines = ReadLines(trace);
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_NE(lines[0].find("\"screen\":2,\"level\":\"level01\""), std::string::npos) << lines[0];
    EXPECT_NE(lines[0].find("\"messages\":[]"), std::string::npos) << lines[0];
}

TEST(ReplayCliTest, ABadScriptLineStopsWithStatusTwoNamingTheLine) {
    TempFolder folder;
    const auto script = folder.Write("bad.txt", "# a comment\n0 tap ESCAPE\n5 hold SPACE\n");
    const CommandResult result = Replay(folder, "--frames 10 --script " + script.string());
    EXPECT_EQ(result.status, 2);
    EXPECT_NE(result.errors.find("line 3"), std::string::npos) << result.errors;
}

TEST(ReplayCliTest, ValuesTheGameCannotTakeStopWithStatusTwoNamingTheLine) {
    TempFolder folder;
    // A tap is let go one frame later, and 2147483647 + 1 does not fit an int; 1e39 is beyond the
    // largest float, about 3.4e38.
    for (const char* event : {"2147483647 tap LEFT", "5 mouse nan 300", "5 mouse 300 inf",
                              "5 mouse -inf 0", "5 mouse 1e39 0"}) {
        const auto script = folder.Write("values.txt", std::string("0 tap ESCAPE\n") + event);
        const CommandResult result = Replay(folder, "--frames 10 --script " + script.string());
        EXPECT_EQ(result.status, 2) << event;
        EXPECT_NE(result.errors.find("line 2"), std::string::npos) << result.errors;
    }
}

TEST(ReplayCliTest, ScriptValuesAtTheirLimitsAreTaken) {
    Script script;
    std::string error;
    ASSERT_TRUE(ParseScript("2147483646 tap LEFT\n2147483647 down UP\n5 mouse -1e30 3.4e38\n",
                            script, error))
        << error;
    // The tap of frame 2147483646 puts its release on 2147483647, next to the press of UP.
    EXPECT_EQ(script.eventsByFrame.at(2147483647).size(), 2u) << "LEFT let go, UP held";
    EXPECT_EQ(script.eventsByFrame.at(5).front().x, -1e30f);
}

TEST(ReplayCliTest, ControllerQuitAndCalendarLinesAreReadOrRefusedNamingTheLine) {
    // The last number of a pad or axis line is the pad, 0 when left out; -1 is refused. Axis
    // values are whole numbers from -32768 to 32767, and case matters: A is a button, a is not.
    const struct {
        const char* line;
        bool taken;
    } cases[] = {
        {"3 pad DPLEFT down", true},
        {"3 pad RIGHTSHOULDER up 2", true},
        {"3 axis TRIGGERRIGHT 32767", true},
        {"3 axis LEFTX -32768 1", true},
        {"3 quit", true},
        {"calendar 0", true},
        {"3 tap ENTER", true},
        {"3 press RBUTTON", true},
        {"3 pad GUIDE down", false},
        {"3 pad a down", false},
        {"3 pad A held", false},
        {"3 pad A", false},
        {"3 pad A down -1", false},
        {"3 pad A down 1 2", false},
        {"3 axis LEFTX 32768", false},
        {"3 axis LEFTX -32769", false},
        {"3 axis LEFTX 0.5", false},
        {"3 axis LEFTZ 0", false},
        {"3 axis LEFTX", false},
        {"3 quit now", false},
        {"calendar -1", false},
        {"calendar soon", false},
        {"calendar 5 6", false},
    };
    for (const auto& c : cases) {
        Script script;
        std::string error;
        EXPECT_EQ(ParseScript(std::string("0 tap ESCAPE\n") + c.line, script, error), c.taken)
            << c.line;
        if (!c.taken) {
            EXPECT_NE(error.find("line 2"), std::string::npos) << error;
        }
    }
    Script script;
    std::string error;
    EXPECT_FALSE(ParseScript("calendar 5\ncalendar 6\n", script, error));
    EXPECT_NE(error.find("line 2: the calendar is set once"), std::string::npos) << error;
    // The lines are out of frame order: quitFrame ends as the lowest frame, 7, though 9 comes
    // first in the text, while the two events of frame 4 keep the order they were written in.
    ASSERT_TRUE(ParseScript("calendar 1750000000\n9 quit\n4 axis RIGHTY -5 3\n7 quit\n4 pad B up\n",
                            script, error))
        << error;
    EXPECT_EQ(script.calendarStart, 1750000000);
    EXPECT_EQ(script.quitFrame, 7) << "the first quit";
    const std::vector<InputEvent>& events = script.eventsByFrame.at(4);
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0].kind, InputEvent::Axis);
    EXPECT_EQ(events[0].axis, platform::PadAxis::RightY);
    EXPECT_EQ(events[0].value, -5);
    EXPECT_EQ(events[0].pad, 3);
    EXPECT_EQ(events[1].kind, InputEvent::PadUp);
    EXPECT_EQ(events[1].button, platform::PadButton::B);
    EXPECT_EQ(events[1].pad, 0);
    EXPECT_EQ(Script().calendarStart, kScriptCalendarStart);
}

TEST(ReplayCliTest, AQuitEndsTheRunBeforeItsFrame) {
    TempFolder folder;
    const auto script = folder.Write("quit.txt", "0 tap ESCAPE\n30 quit\n");
    const auto trace = folder.path() / "t.jsonl";
    const CommandResult result = Replay(folder, StartableData(folder) + "--frames 50 --script " +
                                                    script.string() + " --trace " + trace.string());
    ASSERT_EQ(result.status, 0) << result.errors;
    // Frames 0 to 29 are traced; the frame of the quit is not run.
    EXPECT_EQ(ReadLines(trace).size(), 30u);
}

TEST(ReplayCliTest, BadArgumentsStopWithStatusTwo) {
    TempFolder folder;
    // In turn: a word for a number, a missing value, an unknown option, a screenshot without its
    // frame:path form and a script that cannot be opened.
    for (const char* arguments : {"--frames ten", "--frames", "--colour blue", "--screenshot 5",
                                  "--script /no/such/file"}) {
        EXPECT_EQ(Replay(folder, arguments).status, 2) << arguments;
    }
}

TEST(ReplayCliTest, ScreenshotsAreFullScreenPictures) {
    TempFolder folder;
    const auto picture = folder.path() / "frame3.png";
    ASSERT_EQ(
        Replay(folder, StartableData(folder) + "--frames 5 --screenshot 3:" + picture.string())
            .status,
        0);
    std::ifstream png(picture, std::ios::binary);
    char header[24] = {};
    png.read(header, sizeof header);
    ASSERT_TRUE(png) << "no screenshot written";
    // A PNG begins with 8 signature bytes, then the length and type of the IHDR chunk, 4 bytes
    // each, so the width stands at 16 and the height at 20, high byte first. The uint8_t casts
    // keep a byte above 127 from turning negative.
    auto readBigEndian = [&](int at) {
        return (std::uint32_t(std::uint8_t(header[at])) << 24) |
               (std::uint32_t(std::uint8_t(header[at + 1])) << 16) |
               (std::uint32_t(std::uint8_t(header[at + 2])) << 8) | std::uint8_t(header[at + 3]);
    };
    EXPECT_EQ(readBigEndian(16), 1024u);
    EXPECT_EQ(readBigEndian(20), 768u);
}

}  // namespace
