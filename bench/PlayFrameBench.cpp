// What one frame of play costs at 100 frames per second (a budget of 10 ms),
// on the headless backend, along the route that leaves level01 by its right
// end (content/replays/level01-exit.txt): the hero walks, jumps and shoots,
// the camera scrolls, the monsters act. Three figures: the frame callback
// alone, with the render callback's draw calls, and with those rasterised by
// SDL's software renderer into the offscreen screen.
#include <benchmark/benchmark.h>

#include <cmath>
#include <fstream>
#include <sstream>

#include "bench/BenchSession.h"
#include "hero/Player.h"
#include "platform/ReplayScript.h"
#include "platform/headless.h"
#include "world/ScreenState.h"

namespace {

// The route clicks start in this frame, which is also the first of play.
constexpr int kFirstPlayFrame = 2;
// A pass over the route ends here: the frames up to it match the replay's
// walk; later ones drift from it (the engine clock starts elsewhere than in
// the replay, so timed waits end a frame or two apart).
constexpr int kLastRouteFrame = 1000;

ProgramObjects* playing = nullptr;

bool UpdateOnly() {
    FrameStep(*playing);
    return false;
}

bool UpdateAndRender() {
    FrameStep(*playing);
    RenderStep(*playing);
    return false;
}

bool LoadRoute(Script& route, std::string& error) {
    std::ifstream file(ROZ_SOURCE_DIR "/content/replays/level01-exit.txt");
    std::stringstream text;
    text << file.rdbuf();
    return file && ParseScript(text.str(), route, error);
}

void Apply(const Script& route, int frame) {
    const auto events = route.eventsByFrame.find(frame);
    if (events == route.eventsByFrame.end())
        return;
    for (const InputEvent& event : events->second) {
        switch (event.kind) {
            case InputEvent::Mouse:
                headless::SetMouse(event.x, event.y);
                break;
            case InputEvent::KeyDown:
            case InputEvent::KeyUp:
                headless::SetKey(event.key, event.kind == InputEvent::KeyDown);
                break;
            case InputEvent::PadDown:
            case InputEvent::PadUp:
            case InputEvent::Axis:
                break;  // the route is played with keys and the pointer
        }
    }
}

void ReleaseAllKeys() {
    for (int key = 0; key < 256; ++key)
        headless::SetKey(key, false);
}

void PlayRoute(benchmark::State& state, hgeCallback frame, bool rasterise) {
    Script route;
    std::string error;
    if (!LoadRoute(route, error)) {
        state.SkipWithError(("can't read the route: " + error).c_str());
        return;
    }
    BenchSession session;
    if (!session.error.empty()) {
        state.SkipWithError(session.error.c_str());
        return;
    }
    playing = session.program.get();
    Game& game = playing->game;
    session.StartPlay();
    headless::SetRendering(rasterise);
    headless::SetFrameLimit(1);
    session.hge->System_SetState(HGE_FRAMEFUNC, frame);
    int routeFrame = kFirstPlayFrame;
    double travelled = 0;
    for (auto _ : state) {
        const double before = game.hero->x;
        Apply(route, routeFrame++);
        session.hge->System_Start();
        // Until the route leaves the level: the level change is measured apart.
        if (routeFrame > kLastRouteFrame || game.levelName != "level01" ||
            playing->menu.GetState() != ScreenState::Playing) {
            state.PauseTiming();
            ReleaseAllKeys();
            game.UnloadLevel();
            session.StartPlay();
            routeFrame = kFirstPlayFrame;
            state.ResumeTiming();
        } else {
            travelled += std::abs(game.hero->x - before);
        }
    }
    state.counters["hero_pixels_per_frame"] =
        benchmark::Counter(travelled / double(state.iterations()));
    headless::SetRendering(false);
    headless::SetFrameLimit(-1);
    ReleaseAllKeys();
    playing = nullptr;
}

void BM_PlayFrameUpdate(benchmark::State& state) {
    PlayRoute(state, UpdateOnly, false);
}
BENCHMARK(BM_PlayFrameUpdate)->Unit(benchmark::kMicrosecond);

void BM_PlayFrameUpdateRender(benchmark::State& state) {
    PlayRoute(state, UpdateAndRender, false);
}
BENCHMARK(BM_PlayFrameUpdateRender)->Unit(benchmark::kMicrosecond);

void BM_PlayFrameRasterised(benchmark::State& state) {
    PlayRoute(state, UpdateAndRender, true);
}
BENCHMARK(BM_PlayFrameRasterised)->Unit(benchmark::kMicrosecond);

}  // namespace
