// The program's command line: the options it takes, and what the built game
// answers to them without a display.
#include <gtest/gtest.h>

#include <cstdlib>

#include "app/CommandLine.h"
#include "tests/support/TempFolder.h"

namespace {

// Parses each row on its own and compares the result field by field. The row with --data=/a
// followed by --data b shows both rules at once: the two spellings set the same option, and the
// later value, b, stands.
TEST(CommandLineTest, EachOptionSetsItsPartAndALaterOneWins) {
    const struct {
        std::vector<std::string> arguments;
        CommandLine::Request request;
        // Empty means that neither --windowed nor --fullscreen was given, which is kept apart from
        // false, the result of --fullscreen.
        std::optional<bool> windowed;
        const char* dataFolder;
        bool mute;
        const char* mistake;
    } cases[] = {
        {{}, CommandLine::Play, {}, "", false, ""},
        {{"--windowed"}, CommandLine::Play, true, "", false, ""},
        {{"--windowed", "--fullscreen"}, CommandLine::Play, false, "", false, ""},
        {{"--data", "/games/kobi", "--mute"}, CommandLine::Play, {}, "/games/kobi", true, ""},
        {{"--data=/a", "--data", "b"}, CommandLine::Play, {}, "b", false, ""},
        {{"--mute", "--help"}, CommandLine::Help, {}, "", true, ""},
        {{"--version"}, CommandLine::Version, {}, "", false, ""},
        {{"--bogus"}, CommandLine::Mistake, {}, "", false, "unknown option --bogus"},
        {{"--bogus=1"}, CommandLine::Mistake, {}, "", false, "unknown option --bogus"},
        {{"-w"}, CommandLine::Mistake, {}, "", false, "unknown option -w"},
        {{"level01"}, CommandLine::Mistake, {}, "", false, "unexpected argument level01"},
        {{"--data"}, CommandLine::Mistake, {}, "", false, "--data needs a value: DIR"},
        {{"--data="}, CommandLine::Mistake, {}, "", false, "--data needs a value: DIR"},
        {{"--mute=yes"}, CommandLine::Mistake, {}, "", false, "--mute takes no value"},
    };
    for (const auto& c : cases) {
        const CommandLine line = ParseCommandLine(c.arguments);
        // Names the row in a failure message by its first argument. The row without arguments
        // needs its own name, because front() on an empty vector is undefined.
        SCOPED_TRACE(c.arguments.empty() ? "nothing" : c.arguments.front());
        EXPECT_EQ(line.request, c.request);
        EXPECT_EQ(line.mistake, c.mistake);
        // After a mistake only the request and the message count, so the parser may leave any
        // launch settings behind.
        if (c.request != CommandLine::Mistake) {
            EXPECT_EQ(line.launch.windowed, c.windowed);
            EXPECT_EQ(line.launch.dataFolder, c.dataFolder);
            EXPECT_EQ(line.launch.mute, c.mute);
        }
    }
}

// Unlike the test above, this one checks the launch settings after a mistake too: when a.txt and
// b.txt are given together, neither file name may remain in the request.
TEST(CommandLineTest, ARecordingIsMadeOrShownOneAtATime) {
    const struct {
        std::vector<std::string> arguments;
        const char* record;
        const char* play;
        const char* mistake;
    } cases[] = {
        {{"--record", "play.txt"}, "play.txt", "", ""},
        {{"--play=plays/one.txt", "--windowed"}, "", "plays/one.txt", ""},
        {{"--record", "a.txt", "--play", "b.txt"}, "", "", "--record and --play go one at a time"},
        {{"--play"}, "", "", "--play needs a value: FILE"},
        {{"--record="}, "", "", "--record needs a value: FILE"},
    };
    for (const auto& c : cases) {
        const CommandLine line = ParseCommandLine(c.arguments);
        SCOPED_TRACE(c.arguments.front());
        EXPECT_EQ(line.mistake, c.mistake);
        // The row's message decides the expected request: its first character is zero when the
        // text is empty, which stands for a successful parse.
        EXPECT_EQ(line.request, *c.mistake ? CommandLine::Mistake : CommandLine::Play);
        EXPECT_EQ(line.launch.recordFile, c.record);
        EXPECT_EQ(line.launch.playFile, c.play);
    }
}

// Holds the exit status, or -1 when the program did not exit normally, and all that it wrote to
// its two output streams.
struct Answer {
    int status;
    std::string out;
    std::string errors;
};

// The built game run from a folder with nothing of it, without a display,
// with a home of its own.
Answer RunGame(const std::string& arguments) {
    TempFolder folder;
    const std::string out = (folder.path() / "out").string();
    const std::string errors = (folder.path() / "errors").string();
    // The shell splits the arguments at spaces, so "--fullscreen --frobnicate" arrives as two
    // options and a path passed this way must not contain a space. With the XDG variables unset
    // and HOME set to the folder, settings and state are looked for there and not in the user's
    // real home. The dummy audio driver removes the need for a sound device.
    const std::string command = "cd " + folder.path().string() +
                                " && env -u XDG_CONFIG_HOME -u XDG_STATE_HOME -u DISPLAY -u "
                                "WAYLAND_DISPLAY -u SDL_VIDEODRIVER SDL_AUDIODRIVER=dummy HOME=" +
                                folder.path().string() + " " ROZ_GAME_BINARY " " + arguments +
                                " >" + out + " 2>" + errors;
    const int status = std::system(command.c_str());
    // std::system returns a wait status, from which the exit code must be extracted. Both files
    // are read before the TempFolder is destroyed, as the return value is built first.
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, ReadFile(out), ReadFile(errors)};
}

// Runs the real program once per row. The expected status is 0 when it answers a question, 2 when
// the command line is wrong and 1 when the options are fine but the start fails.
TEST(CommandLineTest, TheGameAnswersHelpVersionAndMistakesAndFindsItsDataFromAnywhere) {
    TempFolder plays;
    const std::filesystem::path badPlay = plays.Write("bad.txt", "0 tap ESCAPE\n5 hop\n");
    const std::filesystem::path goodPlay = plays.Write("good.txt", "0 pad START down\n");
    const struct {
        std::string arguments;
        int status;
        const char* out;
        std::string errors;
    } cases[] = {
        {"--help", 0, "usage: rozevurivi [OPTION]...", ""},
        {"--version", 0, "rozevurivi " ROZ_VERSION "\n", ""},
        {"--fullscreen --frobnicate", 2, "", "rozevurivi: unknown option --frobnicate\nusage:"},
        {"--data /no/such/folder", 1, "",
         "was not found. Looked in: the folder given with --data (/no/such/folder)"},
        {"--play /no/such/play.txt", 1, "",
         "Error: Can't read the recorded play /no/such/play.txt (No such file or directory)."},
        {"--play .", 1, "", "Error: Can't read the recorded play . (it is not a regular file)."},
        {"--play " + badPlay.string(), 1, "",
         "Error: Can't play " + badPlay.string() + ": script line 2: unknown event 'hop'"},
        {"--record /no/such/folder/play.txt", 1, "",
         "Error: Can't record the play into /no/such/folder/play.txt (No such file or "
         "directory)."},
        {"--play " + goodPlay.string(), 1, "", "Error: No display found"},
        // The data is found beside the program: the start goes on as far as
        // the display.
        {"", 1, "", "Error: No display found"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.arguments);
        const Answer answer = RunGame(c.arguments);
        EXPECT_EQ(answer.status, c.status);
        // A row with text only fixes how the output begins, since the help goes on after its usage
        // line. A row without text demands that nothing at all was printed.
        if (*c.out)
            EXPECT_TRUE(answer.out.starts_with(c.out)) << answer.out;
        else
            EXPECT_EQ(answer.out, "");
        // The expected text may stand anywhere in the errors, so a row can quote just the telling
        // part of a longer message.
        EXPECT_NE(answer.errors.find(c.errors), std::string::npos) << answer.errors;
    }
}

}  // namespace
