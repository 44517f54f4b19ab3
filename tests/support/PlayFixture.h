// A data folder for end-to-end runs of play and the run itself. The folder
// holds a short tone under every sound's name and the two intro pictures the
// program needs to start; every other picture is absent unless a test writes
// it. Tests write their maps as "Levels\level01.tuvilvl", where play starts,
// and "Levels\test02.tuvilvl", where the right end of a level leads.
#pragma once

#include <filesystem>
#include <functional>
#include <string>

#include "tests/support/FixtureLevel.h"
#include "tests/support/PlayScript.h"
#include "tests/support/TempFolder.h"
#include "tools/replay/Replay.h"

class Monster;

// One run, read by frame of play.
struct PlayRun {
    ReplayResult result;

    const FrameRecord& Frame(int playFrame) const;
    // The hero of that frame; the run fails the test when there is none.
    const HeroRecord& Hero(int playFrame) const;
};

// The hero's box edges in states 0 to 4, from a traced position.
int HeroLeft(const HeroRecord& hero);
int HeroRight(const HeroRecord& hero);
int HeroTop(const HeroRecord& hero);
int HeroBottom(const HeroRecord& hero);

class PlayFixture {
  public:
    PlayFixture();

    const std::filesystem::path& path() const { return folder.path(); }
    void WriteLevel(const std::string& name, const FixtureLevel& map) const;
    // Where a picture goes, its folders made; name without ".png".
    std::filesystem::path PicturePath(const std::string& name) const;
    // A picture of one colour.
    void WritePicture(const std::string& name, int width, int height, unsigned argb) const;

    struct Options {
        // The placed objects of level01 that stay; the others are taken out
        // before play, so that the map alone decides what the hero meets.
        std::function<bool(const Monster&)> keepPlaced = [](const Monster&) { return false; };
        // Called after every frame, as the replay runner's inspect.
        std::function<void(const FrameRecord&, ProgramObjects&)> inspect;
    };
    // Runs a whole script, the given number of frames, with the placed objects
    // taken out in its first frame. The test fails when the run stops early.
    ReplayResult Run(const std::string& script, int frames, const Options& options) const;
    // Runs the script up to and including the given frame of play. The test
    // fails when play has not begun at the script's first frame of play.
    PlayRun Play(const PlayScript& script, int lastPlayFrame, const Options& options) const;
    PlayRun Play(const PlayScript& script, int lastPlayFrame) const {
        return Play(script, lastPlayFrame, Options());
    }

  private:
    TempFolder folder;
};
