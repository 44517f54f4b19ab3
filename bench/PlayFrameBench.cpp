// What one frame costs the game at 100 frames per second (a budget of 10 ms):
// the frame and render callbacks of play in level01 with all its monsters, on
// the headless backend. Drawing is measured without rasterising, which the
// graphics card does in the real game.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "app/Program.h"
#include "platform/headless.h"
#include "platform/hge.h"
#include "world/ScreenState.h"

namespace {

ProgramObjects* program = nullptr;

bool PlayFrame() {
    FrameStep(*program);
    RenderStep(*program);
    return false;
}

void BM_PlayFrame(benchmark::State& state) {
    std::filesystem::current_path(ROZ_DATA_DIR);
    if (!std::filesystem::exists("Levels/level01.tuvilvl")) {
        state.SkipWithError("no level01 in the data folder; build the game data first");
        return;
    }
    HGE* hge = hgeCreate(HGE_VERSION);
    hge->System_SetState(HGE_SCREENWIDTH, 1024);
    hge->System_SetState(HGE_SCREENHEIGHT, 768);
    hge->System_Initiate();
    ProgramObjects objects;
    program = &objects;
    objects.menu.Init();
    objects.game.LoadLevel("level01");
    objects.menu.SetState(ScreenState::Playing);
    headless::SetKey(HGEK_RIGHT, true);  // walk on, so the camera scrolls
    headless::SetFrameLimit(1);
    hge->System_SetState(HGE_FRAMEFUNC, PlayFrame);
    for (auto _ : state)
        hge->System_Start();
    headless::SetKey(HGEK_RIGHT, false);
    headless::SetFrameLimit(-1);
    objects.game.UnloadLevel();
    objects.menu.Shutdown();
    hge->System_Shutdown();
    hge->Release();
    program = nullptr;
}
BENCHMARK(BM_PlayFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
