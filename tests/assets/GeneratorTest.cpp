// The generator's programs: each draws the same bytes on every run, and
// refuses to run when the build expects files it does not draw.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include "tests/support/TempFolder.h"

namespace {

namespace fs = std::filesystem;

std::string Read(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Every file below folder by its path relative to it, with its bytes.
std::map<std::string, std::string> Files(const fs::path& folder) {
    std::map<std::string, std::string> files;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder)) {
        if (entry.is_regular_file())
            files[fs::relative(entry.path(), folder).string()] = Read(entry.path());
    }
    return files;
}

int RunProgram(const fs::path& program, const std::string& arguments, const fs::path& errors) {
    const std::string command =
        "'" + program.string() + "' " + arguments + " 2>'" + errors.string() + "'";
    return std::system(command.c_str());
}

std::vector<fs::path> GeneratorPrograms() {
    std::vector<fs::path> programs;
    for (const fs::directory_entry& entry : fs::directory_iterator(ROZ_GENERATOR_DIR)) {
        if (entry.path().filename().string().starts_with("roz-art-"))
            programs.push_back(entry.path());
    }
    return programs;
}

TEST(GeneratorTest, EveryGroupDrawsTheSameBytesOnEveryRun) {
    const std::vector<fs::path> programs = GeneratorPrograms();
    ASSERT_FALSE(programs.empty());
    for (const fs::path& program : programs) {
        SCOPED_TRACE(program.filename().string());
        TempFolder first, second, log;
        ASSERT_EQ(RunProgram(program, "'" + first.path().string() + "'", log.path() / "1"), 0);
        ASSERT_EQ(RunProgram(program, "'" + second.path().string() + "'", log.path() / "2"), 0);
        const std::map<std::string, std::string> drawn = Files(first.path());
        EXPECT_FALSE(drawn.empty());
        EXPECT_EQ(drawn, Files(second.path()));
        // And the same as the build made for the game.
        for (const auto& [path, bytes] : drawn)
            EXPECT_EQ(bytes, Read(fs::path(ROZ_DATA_DIR) / path)) << path;
    }
}

TEST(GeneratorTest, AGroupRefusesAFileItDoesNotDraw) {
    TempFolder out, log;
    const fs::path errors = log.path() / "errors";
    // It draws skott01 and more; the build asks for skott01 and a stranger.
    const std::string arguments =
        "'" + out.path().string() + "' GameImages/skott01.png GameImages/nothing.png";
    EXPECT_NE(RunProgram(fs::path(ROZ_GENERATOR_DIR) / "roz-art-weapon", arguments, errors), 0);
    EXPECT_NE(Read(errors).find("GameImages/nothing.png"), std::string::npos);
    EXPECT_NE(Read(errors).find("GameImages/poff.png"), std::string::npos);
    EXPECT_FALSE(fs::exists(out.path() / "GameImages"));
}

}  // namespace
