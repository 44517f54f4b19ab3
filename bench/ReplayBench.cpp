// How fast the replay runner plays the game without a display: the route that
// leaves level01 by its right end and plays on in test02, with and without a
// trace written.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "tools/replay/Replay.h"

namespace {

void RunRoute(benchmark::State& state, bool traced) {
    ReplayOptions options;
    options.dataDir = ROZ_DATA_DIR;
    options.keepTrace = false;
    std::ifstream file(ROZ_SOURCE_DIR "/content/replays/level01-exit.txt");
    std::stringstream text;
    text << file.rdbuf();
    std::string error;
    if (!ParseScript(text.str(), options.script, error)) {
        state.SkipWithError(("can't read the route: " + error).c_str());
        return;
    }
    options.frames = options.script.eventsByFrame.rbegin()->first + 100;
    const std::filesystem::path trace =
        std::filesystem::temp_directory_path() / "bench-trace.jsonl";
    if (traced)
        options.tracePath = trace.string();
    for (auto _ : state) {
        const ReplayResult result = RunReplay(options);
        if (result.exitStatus != 0) {
            state.SkipWithError(result.error.c_str());
            return;
        }
    }
    state.counters["frames_per_second"] = benchmark::Counter(
        double(options.frames) * double(state.iterations()), benchmark::Counter::kIsRate);
    std::filesystem::remove(trace);
}

void BM_ReplayUntraced(benchmark::State& state) {
    RunRoute(state, false);
}
BENCHMARK(BM_ReplayUntraced)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_ReplayTraced(benchmark::State& state) {
    RunRoute(state, true);
}
BENCHMARK(BM_ReplayTraced)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
