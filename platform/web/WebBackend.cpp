// The engine in a web page. The browser calls back once per display refresh
// (requestAnimationFrame); each refresh runs the 0.01 s game steps that the
// time since the last one asks for (StepAccumulator) and draws once. The
// engine's start call waits, without holding up the page, until the loop
// ends, so that the game's own code after its loop runs as on the desktop;
// the page then shows its closing screen. (Emscripten's own main loop cannot
// be used: it stands still while a call waits like that.) Message boxes are
// dialogs of the page.
#include <emscripten.h>
#include <emscripten/html5.h>

#include <string>

#include "platform/MessageBox.h"
#include "platform/core/EngineCore.h"
#include "platform/core/Log.h"
#include "platform/core/StepAccumulator.h"
#include "platform/web/IdleTasks.h"
#include "platform/web/WebAudio.h"
#include "platform/web/WebGlScreen.h"
#include "platform/web/WebInput.h"

// clang-format off
EM_ASYNC_JS(void, RefreshUntilTheLoopEnds, (), {
    await new Promise(resolve => {
        const refresh = () => {
            if (Module._roz_web_refresh())
                resolve();
            else
                requestAnimationFrame(refresh);
        };
        requestAnimationFrame(refresh);
    });
});

EM_JS(void, ShowPageMessage, (const char* caption, const char* text, int error), {
    const title = UTF8ToString(caption), body = UTF8ToString(text);
    if (Module.rozShowMessage)
        Module.rozShowMessage(title, body, error !== 0);
    else
        console.log(title + ": " + body);
});

// The game draws its own pointer over the canvas.
EM_JS(void, HideSystemPointer, (), {
    if (Module.canvas)
        Module.canvas.style.cursor = "none";
});
// clang-format on

namespace platform::backend {
namespace {

// What is left of a refresh after its frame decodes pictures ahead of their
// first draw, up to this many milliseconds from the refresh's start.
constexpr double kIdleUntil = 8;

StepAccumulator* pace = nullptr;  // while the loop runs
std::int64_t framesDrawn = 0;

// One display refresh; true when the loop has ended.
bool Refresh() {
    EngineCore* core = Core();
    if (!core || !pace)
        return true;
    const double start = emscripten_get_now();
    web::FitCanvas();
    const int steps = pace->StepsAt(start / 1000);
    if (steps > 0) {
        if (core->RunFrame(steps))
            return true;
        ++framesDrawn;
    }
    web::PumpWebAudio();
    web::RunIdleTasks(start + kIdleUntil);
    return false;
}

EM_BOOL OnVisibility(int, const EmscriptenVisibilityChangeEvent* event, void*) {
    web::SetWebAudioPaused(event->hidden != 0);
    return EM_FALSE;
}

}  // namespace

bool Initiate(EngineCore& core) {
    if (!web::OpenScreen(core))
        return false;
    core.hasScreen = true;
    HideSystemPointer();
    web::StartInput();
    emscripten_set_visibilitychange_callback(nullptr, EM_TRUE, OnVisibility);
    return true;
}

void Run(EngineCore& core) {
    StepAccumulator accumulator(1.0 / core.fps);
    pace = &accumulator;
    const std::int64_t firstStep = core.frameIndex + 1;
    framesDrawn = 0;
    const double loopStart = emscripten_get_now();
    RefreshUntilTheLoopEnds();
    pace = nullptr;
    const double seconds = (emscripten_get_now() - loopStart) / 1000;
    LogLine("Frame loop: " + std::to_string(core.frameIndex + 1 - firstStep) + " steps, " +
            std::to_string(framesDrawn) + " frames drawn in " + std::to_string(seconds) + " s");
}

void Present(EngineCore&) {
    web::FlushScreen();
}

void Shutdown(EngineCore&) {
    emscripten_set_visibilitychange_callback(nullptr, EM_TRUE, nullptr);
    web::StopInput();
    web::CloseScreen();
}

void ShowBox(const char* text, const char* caption, unsigned type) {
    ShowPageMessage(caption, text, (type & MB_ICONERROR) ? 1 : 0);
}

}  // namespace platform::backend

extern "C" EMSCRIPTEN_KEEPALIVE int roz_web_refresh() {
    return platform::backend::Refresh() ? 1 : 0;
}

// For the page and its tests: the game steps run so far.
extern "C" EMSCRIPTEN_KEEPALIVE int roz_web_frames() {
    const platform::EngineCore* core = platform::Core();
    return core ? int(core->frameIndex + 1) : 0;
}
