// The sound generator run as the build runs it.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "assets/AssetManifest.h"
#include "platform/Paths.h"
#include "tests/support/TempFolder.h"

namespace {

// The status is the program's own exit code, or -1 when the shell did not end normally, which
// matches none of the codes the tests expect.
struct CommandResult {
    int status;
    std::string errors;
};

// Runs the generator through the shell, its error output sent to a file in the test's folder and
// read back afterwards. The arguments reach the shell as they are, so the caller must quote
// whatever the shell would change.
CommandResult Generate(const TempFolder& folder, const std::string& arguments) {
    const std::string errors = (folder.path() / "stderr.txt").string();
    const std::string command = std::string(ROZ_SOUNDGEN_BINARY) + " " + arguments + " 2>" + errors;
    const int status = std::system(command.c_str());
    std::stringstream text;
    text << std::ifstream(errors).rdbuf();
    // std::system returns a wait status, not an exit code, so the code has to be unpacked before
    // it can be compared with 1 or 2.
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, text.str()};
}

// A file that cannot be opened gives an empty string, so two missing files would compare equal;
// callers check for emptiness first.
std::string Bytes(const std::filesystem::path& file) {
    std::stringstream bytes;
    bytes << std::ifstream(file, std::ios::binary).rdbuf();
    return bytes.str();
}

TEST(SoundGeneratorTest, GeneratingAgainGivesTheSameBytesAsTheBuild) {
    TempFolder folder;
    const CommandResult result = Generate(folder, folder.path().string());
    ASSERT_EQ(result.status, 0) << result.errors;
    for (const manifest::Sound& sound : manifest::kSounds) {
        const std::string relative = NativePath(std::string(sound.path));
        const std::string again = Bytes(folder.path() / relative);
        ASSERT_FALSE(again.empty()) << sound.path;
        // Comparing inside EXPECT_TRUE keeps a mismatch from printing two whole binary files.
        EXPECT_TRUE(again == Bytes(std::filesystem::path(ROZ_DATA_DIR) / relative)) << sound.path;
    }
}

TEST(SoundGeneratorTest, MakesOnlyTheNamedSoundsWithEitherSeparator) {
    TempFolder folder;
    const std::string out = folder.path().string();
    // The single quotes keep the shell from taking the backslashes as escapes.
    ASSERT_EQ(Generate(folder, out + " Audio/jump.ogg 'Audio\\h2o\\death_sound.ogg'").status, 0);
    EXPECT_TRUE(std::filesystem::exists(folder.path() / "Audio/jump.ogg"));
    EXPECT_TRUE(std::filesystem::exists(folder.path() / "Audio/h2o/death_sound.ogg"));
    EXPECT_FALSE(std::filesystem::exists(folder.path() / "Audio/logo.ogg"));
}

TEST(SoundGeneratorTest, AnUnknownSoundOrNoFolderStopsWithStatusTwo) {
    TempFolder folder;
    const CommandResult unknown = Generate(folder, folder.path().string() + " Audio/nothing.ogg");
    EXPECT_EQ(unknown.status, 2);
    EXPECT_NE(unknown.errors.find("Audio/nothing.ogg"), std::string::npos) << unknown.errors;
    // Not even the folder may appear: an unknown name must stop the run before it writes.
    EXPECT_FALSE(std::filesystem::exists(folder.path() / "Audio"));
    EXPECT_EQ(Generate(folder, "").status, 2);
}

TEST(SoundGeneratorTest, AFolderThatCannotBeWrittenFailsWithAMessage) {
    TempFolder folder;
    // A plain file named Audio makes it impossible to create Audio/jump.ogg, whatever the user's
    // permissions.
    folder.Write("Audio", "a file where the folder should be");
    const CommandResult result = Generate(folder, folder.path().string() + " Audio/jump.ogg");
    EXPECT_EQ(result.status, 1);
    EXPECT_NE(result.errors.find("cannot write"), std::string::npos) << result.errors;
}

}  // namespace
