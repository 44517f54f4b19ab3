// rozevurivi-soak [--data DIR] [--frames N] [--seed S]
//     Plays the game for N frames (100 a second) with random but sensible
//     input, level01 and test02 taking turns every half minute, and checks
//     that nothing runs away: never more than the placement table's objects, the
//     shots in flight bounded, and the process's peak memory no higher at
//     the end than after the first minute. Exits 1 on the first breach.
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "app/Program.h"
#include "tools/replay/Replay.h"
#include "tools/soak/RandomHands.h"
#include "world/Placements.h"
#include "world/ScreenState.h"

namespace {

constexpr size_t kMostPlacedObjects = kPlacements.size();
// Far more than play ever has in flight at once.
constexpr size_t kMostShots = 200;
constexpr int kFirstMinute = 60 * 100;
constexpr int kMapTurn = 30 * 100;
// What the allocator may take on top in the rest of the run.
constexpr long kPeakSlackKilobytes = 4096;

// The process's peak resident memory so far.
long PeakKilobytes() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.rfind("VmHWM:", 0) == 0)
            return std::stol(line.substr(6));
    }
    return -1;
}

// A working folder that plays the built data; the program writes its log
// there, not into the shared data.
class PlayFolder {
  public:
    explicit PlayFolder(const std::filesystem::path& data) {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "rozevurivi-soak-XXXXXX").string();
        root = mkdtemp(pattern.data());
        for (const char* folder : {"GameImages", "Audio", "Levels"})
            std::filesystem::create_directory_symlink(std::filesystem::absolute(data) / folder,
                                                      root / folder);
    }
    ~PlayFolder() { std::filesystem::remove_all(root); }
    PlayFolder(const PlayFolder&) = delete;
    PlayFolder& operator=(const PlayFolder&) = delete;

    const std::filesystem::path& path() const { return root; }

  private:
    std::filesystem::path root;
};

struct Tally {
    int frames = 0;  // over all runs
    size_t mostMonsters = 0;
    size_t mostShots = 0;
    long peakAfterFirstMinute = -1;
    int levelsLoaded = 0;
    int gamesEnded = 0;
    std::string breach;
};

void Check(const FrameRecord& record, Tally& tally, std::string& level, int& screen) {
    ++tally.frames;
    tally.mostMonsters = std::max(tally.mostMonsters, record.monsters.size());
    tally.mostShots = std::max(tally.mostShots, record.shots.size());
    if (record.level && *record.level != level) {
        level = *record.level;
        ++tally.levelsLoaded;
    }
    if (record.screen != screen &&
        (record.screen == ScreenState::Won || record.screen == ScreenState::GameOver))
        ++tally.gamesEnded;
    screen = record.screen;
    if (tally.frames == kFirstMinute)
        tally.peakAfterFirstMinute = PeakKilobytes();
    if (record.monsters.size() > kMostPlacedObjects)
        tally.breach = std::to_string(record.monsters.size()) + " placed objects";
    if (record.shots.size() > kMostShots)
        tally.breach = std::to_string(record.shots.size()) + " shots in flight";
    if (!tally.breach.empty())
        tally.breach += " in frame " + std::to_string(record.frame);
}

// The maps take turns every half minute of the run, as the right end of a
// level or a fresh game would change them: level01, then test02, and so on.
void KeepToTheMapOfTheTime(const FrameRecord& record, ProgramObjects& program) {
    const std::string map = record.frame / kMapTurn % 2 == 0 ? "level01" : "test02";
    if (record.screen == ScreenState::Playing && record.level != map) {
        program.game.UnloadLevel();
        program.game.LoadLevel(map);
    }
}

// False when the program stopped early or a check failed.
bool Soak(const std::filesystem::path& data, int frames, unsigned seed, Tally& tally) {
    const PlayFolder folder(data);
    RandomHands hands(seed);
    std::string level;
    int screen = -1;
    ReplayOptions options;
    options.dataDir = folder.path().string();
    options.frames = frames;
    options.keepTrace = false;
    options.inspect = [&](const FrameRecord& record, ProgramObjects& program) {
        Check(record, tally, level, screen);
        if (!tally.breach.empty())
            program.menu.SetState(ScreenState::Quit);
        KeepToTheMapOfTheTime(record, program);
        hands.Act(record);
    };
    const ReplayResult result = RunReplay(options);
    if (tally.breach.empty() && !result.error.empty())
        tally.breach = result.error;
    if (tally.breach.empty() && (result.exitStatus != 0 || tally.frames < frames)) {
        tally.breach = "the program stopped after " + std::to_string(tally.frames) +
                       " frames with status " + std::to_string(result.exitStatus);
    }
    return tally.breach.empty();
}

int Usage(const char* problem) {
    std::fprintf(stderr,
                 "rozevurivi-soak: %s\nusage: rozevurivi-soak [--data DIR] [--frames N] "
                 "[--seed S]\n",
                 problem);
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    std::filesystem::path data = ROZ_DEFAULT_DATA_DIR;
    int frames = 20000;
    unsigned seed = 1;
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string flag = argv[i], value = argv[i + 1];
        if (flag == "--data")
            data = value;
        else if (flag == "--frames")
            frames = std::stoi(value);
        else if (flag == "--seed")
            seed = unsigned(std::stoul(value));
        else
            return Usage(("unknown option " + flag).c_str());
    }
    if (argc % 2 == 0)
        return Usage("every option takes a value");

    Tally tally;
    const bool held = Soak(data, frames, seed, tally);
    const long peak = PeakKilobytes();
    std::printf(
        "%d frames: at most %zu placed objects and %zu shots; %d levels loaded, %d games "
        "ended; peak memory %ld kB after the first minute, %ld kB at the end\n",
        tally.frames, tally.mostMonsters, tally.mostShots, tally.levelsLoaded, tally.gamesEnded,
        tally.peakAfterFirstMinute, peak);
    if (!held) {
        std::fprintf(stderr, "rozevurivi-soak: %s\n", tally.breach.c_str());
        return 1;
    }
    if (tally.peakAfterFirstMinute >= 0 &&
        peak > tally.peakAfterFirstMinute + kPeakSlackKilobytes) {
        std::fprintf(stderr, "rozevurivi-soak: peak memory grew after the first minute\n");
        return 1;
    }
    return 0;
}
