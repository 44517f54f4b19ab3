// Where a player waits for the game to build things, on the real SDL backend
// (SDL's software renderer into an offscreen window, the real mixer on a
// silent output): the first level's load in a fresh engine and a load of a
// level loaded before, the freeze of the first level change (level01 to
// test02) and of a fresh game after a win or a game over, with its new sound
// bank. Each is measured up to the end of the first frame drawn after it, which
// waits for every picture it draws; BM_DrawFrame is such a frame on its own,
// the part of each figure that is no freeze.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <thread>

#include "bench/BenchSession.h"
#include "world/ScreenState.h"

namespace {

void DrawPlay(ProgramObjects& program) {
    program.menu.SetState(ScreenState::Playing);
    RenderStep(program);
}

// level01 in play for a few seconds of frames, as before a level change or
// the end of a game, with its pictures decoded and uploaded meanwhile.
void PlayLevel01AWhile(ProgramObjects& program) {
    program.game.LoadLevel("level01");
    for (int frame = 0; frame < 300; ++frame) {
        DrawPlay(program);
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
}

// Each measured action runs in an engine of its own, started and stopped
// outside the measurement, so that it finds nothing kept from a previous one.
template <typename Prepare, typename Act>
void InFreshEngine(benchmark::State& state, Prepare prepare, Act act) {
    for (auto _ : state) {
        state.PauseTiming();
        auto session = std::make_unique<BenchSession>();
        if (!session->error.empty()) {
            state.SkipWithError(session->error.c_str());
            return;
        }
        prepare(*session->program);
        state.ResumeTiming();
        act(*session->program);
        state.PauseTiming();
        session.reset();
        state.ResumeTiming();
    }
}

void BM_LoadLevelFirst(benchmark::State& state) {
    InFreshEngine(
        state, [](ProgramObjects&) {},
        [](ProgramObjects& p) {
            p.game.LoadLevel("level01");
            DrawPlay(p);
        });
}
BENCHMARK(BM_LoadLevelFirst)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_LoadLevelRepeated(benchmark::State& state) {
    BenchSession session;
    if (!session.error.empty()) {
        state.SkipWithError(session.error.c_str());
        return;
    }
    Game& game = session.program->game;
    PlayLevel01AWhile(*session.program);
    for (auto _ : state) {
        game.UnloadLevel();
        game.LoadLevel("level01");
        DrawPlay(*session.program);
    }
}
BENCHMARK(BM_LoadLevelRepeated)->Unit(benchmark::kMillisecond)->Iterations(10);

void BM_DrawFrame(benchmark::State& state) {
    BenchSession session;
    if (!session.error.empty()) {
        state.SkipWithError(session.error.c_str());
        return;
    }
    PlayLevel01AWhile(*session.program);
    for (auto _ : state)
        DrawPlay(*session.program);
}
BENCHMARK(BM_DrawFrame)->Unit(benchmark::kMillisecond)->Iterations(50);

void BM_LevelChange(benchmark::State& state) {
    InFreshEngine(state, PlayLevel01AWhile, [](ProgramObjects& p) {
        p.game.UnloadLevel();
        p.game.LoadLevel("test02");
        DrawPlay(p);
    });
}
BENCHMARK(BM_LevelChange)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_NewGame(benchmark::State& state) {
    InFreshEngine(state, PlayLevel01AWhile, [](ProgramObjects& p) {
        p.game.UnloadLevel();
        p.game.Reset();
        p.game.LoadLevel("level01");
        DrawPlay(p);
    });
}
BENCHMARK(BM_NewGame)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace

int main(int argc, char** argv) {
    SDL_setenv("SDL_VIDEODRIVER", "offscreen", 1);
    SDL_setenv("SDL_RENDER_DRIVER", "software", 1);
    SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
