// The built game with one of its data files broken: for each kind of file and
// each way of breaking it, the message the game gives (or none) and whether
// it plays on or stops, under the sanitizers.
#include <gtest/gtest.h>

#include <iterator>
#include <optional>
#include <ostream>
#include <utility>

#include "platform/Paths.h"
#include "platform/headless.h"
#include "tests/support/DamagedFile.h"
#include "tests/support/TempFolder.h"
#include "tools/replay/Replay.h"
#include "world/ScreenState.h"

namespace {

constexpr const char* kLevelMessage = "Ajajaj, hittar inte leveln..";
constexpr const char* kIntroMessage =
    "Nåt sket sig med bildladdningen till introt! Error för fan! :(";
constexpr const char* kSoundMessage = "Sound Error, please contact support.";

struct FileKind {
    const char* name;
    const char* path;
    const char* message;  // null: the game says nothing
    bool stops = false;   // the game does not start
    bool isSound = false;
};

std::ostream& operator<<(std::ostream& out, const FileKind& kind) {
    return out << kind.path;
}

const FileKind kKinds[] = {
    {"level", "Levels\\level01.tuvilvl", kLevelMessage},
    {"intro_space", "GameImages\\Intro\\rymd_1.png", kIntroMessage, true},
    {"intro_ship", "GameImages\\Intro\\rymdskepp_1.png", kIntroMessage, true},
    {"intro_picture", "GameImages\\Intro\\planet.png", nullptr},
    {"menu_picture", "GameImages\\MenuImages\\menu_bg.png", nullptr},
    {"sprite_sheet", "GameImages\\Kobi\\tuvi_standing_42f_PWRTWO.png", nullptr},
    {"hud_picture", "GameImages\\border.png", nullptr},
    {"tile", "GameImages\\Tiles\\Forest\\ground_nesw.png", nullptr},
    {"game_sound_checked", "Audio\\Effect.wav", kSoundMessage, false, true},
    {"game_sound_unchecked", "Audio\\h2o\\death_sound.ogg", nullptr, false, true},
    {"menu_sound_checked", "Audio\\menu_loop.ogg", kSoundMessage, false, true},
    {"menu_sound_unchecked", "Audio\\credits.ogg", nullptr, false, true},
    {"intro_sound", "Audio\\logo.ogg", nullptr, false, true},
};

// The first second of the intro, the menu, then play: walking, jumping and
// shooting, Escape to the menu, and start to resume.
constexpr const char* kScript =
    "100 tap ESCAPE\n"
    "110 mouse 750 220\n110 tap LBUTTON\n"
    "120 down RIGHT\n150 tap UP\n160 mouse 1000 300\n160 tap LBUTTON\n"
    "250 tap UP\n260 mouse 100 400\n260 tap LBUTTON\n"
    "300 tap ESCAPE\n320 mouse 750 220\n320 tap LBUTTON\n"
    "350 tap UP\n360 tap LBUTTON\n";
constexpr int kFrames = 400;
// The screen of each stretch of the run, from its first frame to the next's.
constexpr std::pair<int, int> kStretches[] = {
    {0, ScreenState::Intro},  {100, ScreenState::Menu},    {110, ScreenState::Playing},
    {300, ScreenState::Menu}, {320, ScreenState::Playing},
};

// The built data folder as links, one per file, so that one can be broken
// without touching the data itself.
void LinkData(const std::filesystem::path& built, const std::filesystem::path& links) {
    for (const auto& entry : std::filesystem::recursive_directory_iterator(built)) {
        const std::filesystem::path place = links / std::filesystem::relative(entry.path(), built);
        if (entry.is_directory())
            std::filesystem::create_directories(place);
        else if (entry.path().extension() != ".log")
            std::filesystem::create_symlink(entry.path(), place);
    }
}

class BrokenFilesTest : public ::testing::TestWithParam<std::tuple<FileKind, Damage>> {};

TEST_P(BrokenFilesTest, GiveTheirMessageAndPlayOnOrStop) {
    const auto& [kind, damage] = GetParam();
    TempFolder data;
    LinkData(ROZ_DATA_DIR, data.path());
    DamageFile(data.path() / NativePath(kind.path), damage);

    ReplayOptions options;
    options.dataDir = data.path().string();
    options.frames = kFrames;
    std::string error;
    ASSERT_TRUE(ParseScript(kScript, options.script, error)) << error;
    const ReplayResult result = RunReplay(options);
    std::vector<headless::Message> messages = headless::TakeMessages();
    for (const FrameRecord& frame : result.frames) {
        for (const MessageRecord& message : frame.messages)
            messages.push_back({frame.frame, message.caption, message.text});
    }

    // A sound cut short is still a sound: it opens and plays shorter.
    const bool reported = kind.message && !(kind.isSound && damage == Damage::CutShort);
    ASSERT_EQ(messages.size(), reported ? 1u : 0u);
    if (reported) {
        EXPECT_EQ(messages[0].frame, 0) << "at start-up";
        EXPECT_EQ(messages[0].caption, "Error");
        EXPECT_EQ(messages[0].text, kind.message);
    }
    if (kind.stops) {
        EXPECT_EQ(result.exitStatus, 1);
        EXPECT_TRUE(result.frames.empty());
        return;
    }
    EXPECT_EQ(result.exitStatus, 0) << result.error;
    ASSERT_EQ(result.frames.size(), size_t(kFrames));
    for (size_t stretch = 0; stretch < std::size(kStretches); ++stretch) {
        const auto [from, screen] = kStretches[stretch];
        const int to =
            stretch + 1 < std::size(kStretches) ? kStretches[stretch + 1].first : kFrames;
        for (int frame = from; frame < to; ++frame) {
            ASSERT_EQ(result.frames[size_t(frame)].screen, screen) << "frame " << frame;
            ASSERT_EQ(result.frames[size_t(frame)].level, "level01") << "frame " << frame;
        }
    }
    const std::optional<HeroRecord>& hero = result.frames.back().hero;
    ASSERT_TRUE(hero.has_value());
    EXPECT_GT(hero->x, 220) << "he walked";
}

INSTANTIATE_TEST_SUITE_P(EveryKindAndDamage, BrokenFilesTest,
                         ::testing::Combine(::testing::ValuesIn(kKinds),
                                            ::testing::ValuesIn(kFileDamages)),
                         [](const auto& test) {
                             return std::string(std::get<0>(test.param).name) + "_" +
                                    DamageName(std::get<1>(test.param));
                         });

}  // namespace
