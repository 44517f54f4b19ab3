/*
 * Prepares a data folder and runs scripted play in it through the replay runner. The constructor
 * writes the sounds and the pictures needed at the start; a test adds its levels and pictures
 * before it calls Run or Play. Play turns a frame of play into a number of frames to run and
 * leaves the rest to Run, which parses the script, hooks into each frame and returns the records.
 * PlayRun and the hero box functions then read those records.
 */
#include "tests/support/PlayFixture.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "app/Program.h"
#include "assets/AssetManifest.h"
#include "monsters/Monster.h"
#include "platform/Paths.h"
#include "tests/support/TestMedia.h"
#include "world/ScreenState.h"

namespace {
// The intro refuses to start without these.
constexpr const char* kRequiredIntroPictures[] = {"GameImages\\Intro\\rymd_1",
                                                  "GameImages\\Intro\\rymdskepp_1"};
constexpr unsigned kBlack = 0xFF000000;

// Deletes the objects that keep turns down and leaves the others in their order. A partition is
// needed because std::remove_if would not preserve the rejected pointers at the end, and they must
// still be deleted.
void RemovePlacedObjects(Level& level, const std::function<bool(const Monster&)>& keep) {
    std::vector<Monster*>& monsters = level.monsters;
    const auto leaving = std::stable_partition(monsters.begin(), monsters.end(),
                                               [&](const Monster* m) { return keep(*m); });
    for (auto it = leaving; it != monsters.end(); ++it)
        delete *it;
    monsters.erase(leaving, monsters.end());
}
}  // namespace

// Negative frames reach back before play: -1 is frame 1 of the run. A frame that was not recorded
// makes at() throw.
const FrameRecord& PlayRun::Frame(int playFrame) const {
    return result.frames.at(size_t(PlayScript::RunFrame(playFrame)));
}

// The expectation names the frame in the failure; value() then throws, so a test never goes on
// with an absent hero.
const HeroRecord& PlayRun::Hero(int playFrame) const {
    const std::optional<HeroRecord>& hero = Frame(playFrame).hero;
    EXPECT_TRUE(hero.has_value()) << "no hero in frame " << playFrame << " of play";
    return hero.value();
}

// The offset is added before the fraction is dropped: x = 100.7 gives a left edge of 110 and a
// right edge of 155.
int HeroLeft(const HeroRecord& hero) {
    return int(hero.x + 10);
}
int HeroRight(const HeroRecord& hero) {
    return HeroLeft(hero) + 45;
}
// In the same way y = 300.5 gives a top of 320 and a bottom of 391.
int HeroTop(const HeroRecord& hero) {
    return int(hero.y + 20);
}
int HeroBottom(const HeroRecord& hero) {
    return HeroTop(hero) + 71;
}

PlayFixture::PlayFixture() {
    for (const manifest::Sound& sound : manifest::kSounds)
        folder.Write(std::string(sound.path), WavBytes(0.2));
    for (const char* picture : kRequiredIntroPictures)
        WritePicture(picture, 4, 4, kBlack);
}

void PlayFixture::WriteLevel(const std::string& name, const FixtureLevel& map) const {
    map.Write(folder.path(), name);
}

// The folders are made here so that a test can write a file of its own to the returned path at
// once.
std::filesystem::path PlayFixture::PicturePath(const std::string& name) const {
    const std::filesystem::path file = folder.path() / NativePath(name + ".png");
    std::filesystem::create_directories(file.parent_path());
    return file;
}

void PlayFixture::WritePicture(const std::string& name, int width, int height,
                               unsigned argb) const {
    WriteSolidPng(PicturePath(name).string(), width, height, argb);
}

ReplayResult PlayFixture::Run(const std::string& script, int frames, const Options& options) const {
    ReplayOptions replay;
    replay.dataDir = folder.path().string();
    std::string error;
    EXPECT_TRUE(ParseScript(script, replay.script, error)) << error;
    replay.frames = frames;
    replay.inspect = [&](const FrameRecord& record, ProgramObjects& program) {
        // Frame 0 of the run comes before play starts in frame 2, so the hero never meets the
        // removed objects. The test's own inspect is called afterwards and sees the level already
        // cleared.
        if (record.frame == 0)
            RemovePlacedObjects(program.game.level, options.keepPlaced);
        if (options.inspect)
            options.inspect(record, program);
    };
    ReplayResult result = RunReplay(replay);
    EXPECT_EQ(result.exitStatus, 0) << result.error;
    EXPECT_EQ(result.frames.size(), size_t(frames));
    return result;
}

PlayRun PlayFixture::Play(const PlayScript& script, int lastPlayFrame,
                          const Options& options) const {
    // RunFrame gives an index and the runner wants a count: for frame 10 of play, index 12, it
    // must run 13 frames.
    const int frames = PlayScript::RunFrame(lastPlayFrame) + 1;
    PlayRun run{Run(script.Text(), frames, options)};
    // After a short run these lookups could throw; Run has already reported the wrong number of
    // frames.
    if (run.result.frames.size() == size_t(frames)) {
        EXPECT_EQ(run.Frame(0).screen, ScreenState::Playing) << "play has not begun";
        EXPECT_NE(run.Frame(-1).screen, ScreenState::Playing) << "play began early";
    }
    return run;
}
