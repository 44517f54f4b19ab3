// The engine in a real window. The game draws straight into the window at a
// logical 1024x768, which SDL scales to the window with black bars where the
// window's shape differs. Frames are paced against the monotonic clock; a frame
// that finds the loop behind runs the steps it owes before it is drawn. The
// window, its scaling and the keys follow the player's settings (GameWindow,
// KeyInput); game controllers come and go as they are plugged in
// (GameControllers).
#include <SDL.h>

#include <chrono>
#include <string>
#include <thread>

#include "platform/MessageBox.h"
#include "platform/core/EngineCore.h"
#include "platform/core/FramePacer.h"
#include "platform/core/HeldKeys.h"
#include "platform/core/Log.h"
#include "platform/core/RunSettings.h"
#include "platform/desktop/SdlScreen.h"
#include "platform/sdl/GameControllers.h"
#include "platform/sdl/GameWindow.h"
#include "platform/sdl/KeyInput.h"
#include "platform/sdl/MixerAudio.h"
#include "platform/sdl/XDisplay.h"

namespace platform::backend {
namespace {

SDL_Window* window = nullptr;
bool paused = false;  // minimised or without focus
HeldKeys held;
// While a recording plays back, the player's keys, mouse and controllers are
// not passed on.
bool playingBack = false;

int VirtualButton(Uint8 button) {
    switch (button) {
        case SDL_BUTTON_LEFT:
            return HGEK_LBUTTON;
        case SDL_BUTTON_RIGHT:
            return HGEK_RBUTTON;
        case SDL_BUTTON_MIDDLE:
            return HGEK_MBUTTON;
        default:
            return -1;
    }
}

// With a logical size SDL hands the pointer over in logical pixels already.
void MoveMouse(EngineCore& core, int x, int y) {
    core.input.MovePointer(float(x), float(y));
}

void SetKeys(EngineCore& core, const std::vector<HeldKeys::Change>& changes) {
    for (const auto& [key, down] : changes)
        core.input.SetKey(key, down);
}

void SetPaused(EngineCore& core, bool on) {
    if (paused == on)
        return;
    paused = on;
    SetAudioPaused(on);
    // Keys and buttons let go while away would otherwise stick.
    SetKeys(core, held.ReleaseAll());
    if (!playingBack)
        core.input.RestPads();
}

bool IsFullScreenSwitch(const SDL_KeyboardEvent& key) {
    return key.keysym.sym == SDLK_RETURN && (key.keysym.mod & KMOD_ALT);
}

// While a recording plays back, of the player's keys and mouse only the
// full-screen switch counts.
bool PassedOver(const SDL_Event& event) {
    if (!playingBack)
        return false;
    switch (event.type) {
        case SDL_KEYDOWN:
            return !IsFullScreenSwitch(event.key);
        case SDL_KEYUP:
        case SDL_MOUSEMOTION:
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            return true;
        default:
            return false;
    }
}

// Returns false when the window was closed.
bool PumpEvents(EngineCore& core) {
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        if (TakeControllerEvent(event, playingBack ? nullptr : &core.input) || PassedOver(event))
            continue;
        switch (event.type) {
            case SDL_QUIT:
                core.input.WindowClosed();
                return false;
            case SDL_KEYDOWN:
                if (IsFullScreenSwitch(event.key)) {
                    if (!event.key.repeat)
                        SwitchFullScreen(window);
                    break;
                }
                SetKeys(core,
                        held.Press(event.key.keysym.scancode, EngineKeysOf(event.key.keysym)));
                break;
            case SDL_KEYUP:
                SetKeys(core, held.Release(event.key.keysym.scancode));
                break;
            case SDL_MOUSEMOTION:
                MoveMouse(core, event.motion.x, event.motion.y);
                break;
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP:
                MoveMouse(core, event.button.x, event.button.y);
                // Buttons count below 0, apart from the keyboard's scancodes.
                SetKeys(core,
                        event.type == SDL_MOUSEBUTTONDOWN
                            ? held.Press(-event.button.button, {VirtualButton(event.button.button)})
                            : held.Release(-event.button.button));
                break;
            case SDL_WINDOWEVENT:
                switch (event.window.event) {
                    case SDL_WINDOWEVENT_MINIMIZED:
                    case SDL_WINDOWEVENT_FOCUS_LOST:
                        SetPaused(core, true);
                        break;
                    case SDL_WINDOWEVENT_RESTORED:
                    case SDL_WINDOWEVENT_FOCUS_GAINED:
                        SetPaused(core, false);
                        break;
                    case SDL_WINDOWEVENT_SIZE_CHANGED:
                        UpdateScaling(desktop::Renderer(), core);
                        break;
                }
                break;
        }
    }
    return true;
}

// Without a display SDL falls back to drivers that show nothing; a game
// nobody can see must not start, unless such a driver was asked for by name.
bool OnARealDisplay() {
    const std::string driver = SDL_GetCurrentVideoDriver();
    if (driver != "offscreen" && driver != "dummy")
        return true;
    const char* requested = SDL_getenv("SDL_VIDEODRIVER");
    return requested && driver == requested;
}

// OpenGL without a graphics card is rasterised by Mesa on the processor, with
// compiled shaders on every core: for a game of mostly unscaled pictures that
// costs several times what SDL's own software renderer does, and holds the
// shader compiler's tens of megabytes. So the screen is drawn by SDL's
// software renderer where the X server offers no direct rendering (Xvfb, VNC
// servers), and by OpenGL elsewhere; a renderer named in SDL_RENDER_DRIVER is
// used as named.
bool DrawsWithOpenGl() {
    if (const char* named = SDL_GetHint(SDL_HINT_RENDER_DRIVER))
        return SDL_strncmp(named, "opengl", 6) == 0;
    return std::string(SDL_GetCurrentVideoDriver()) != "x11" || XServerRendersDirectly();
}

// Names the displays the environment asked for, or says that it named none.
std::string NoDisplayReason() {
    std::string named;
    for (const char* variable : {"DISPLAY", "WAYLAND_DISPLAY"}) {
        const char* value = SDL_getenv(variable);
        if (value && *value)
            named += std::string(named.empty() ? "" : ", ") + variable + "=" + value;
    }
    if (named.empty())
        return "No display found (DISPLAY and WAYLAND_DISPLAY are not set).";
    return "Can't open the display (" + named + ").";
}

}  // namespace

bool Initiate(EngineCore& core) {
    SDL_SetHint(SDL_HINT_RENDER_VSYNC, "0");
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, ScaleQuality());
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        core.error = std::string("Can't open a window: ") + SDL_GetError() +
                     ". The game needs a graphical desktop to run.";
        return false;
    }
    if (!OnARealDisplay()) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        core.error = NoDisplayReason() + " The game needs a graphical desktop to run.";
        return false;
    }
    const bool openGl = DrawsWithOpenGl();
    if (!openGl) {
        // The window's own pixels go to the X server as they are, not through OpenGL.
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    }
    window = OpenGameWindow(core, openGl);
    SDL_Renderer* renderer =
        window ? SDL_CreateRenderer(window, -1, openGl ? 0 : SDL_RENDERER_SOFTWARE) : nullptr;
    if (!renderer || SDL_RenderSetLogicalSize(renderer, core.screenWidth, core.screenHeight) != 0) {
        core.error = std::string("Can't set up the screen: ") + SDL_GetError();
        if (renderer)
            SDL_DestroyRenderer(renderer);
        if (window)
            SDL_DestroyWindow(window);
        window = nullptr;
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        return false;
    }
    UpdateScaling(renderer, core);
    held.Clear();
    SDL_ShowCursor(SDL_DISABLE);  // the game draws its own pointer
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(renderer, &info) == 0)
        LogLine(std::string("Screen drawn by the ") + info.name + " renderer");
    desktop::UseRenderer(renderer);
    core.hasScreen = true;
    paused = false;
    playingBack = CurrentRun().playback != nullptr;
    StartControllers();
    return true;
}

void Run(EngineCore& core) {
    using Clock = FramePacer::Clock;
    const Clock::time_point start = Clock::now();
    const std::int64_t firstStep = core.frameIndex + 1;
    std::int64_t framesDrawn = 0;
    FramePacer pacer(
        std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0 / core.fps)),
        start);
    int steps = 1;
    while (PumpEvents(core)) {
        if (paused) {
            SDL_WaitEventTimeout(nullptr, 100);
            pacer.Restart(Clock::now());
            steps = 1;
            continue;
        }
        if (core.RunFrame(steps))
            break;
        ++framesDrawn;
        const FramePacer::Frame next = pacer.Next(Clock::now());
        std::this_thread::sleep_until(next.start);
        steps = next.steps;
    }
    const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
    LogLine("Frame loop: " + std::to_string(core.frameIndex + 1 - firstStep) + " steps, " +
            std::to_string(framesDrawn) + " frames drawn in " + std::to_string(seconds) + " s");
}

void Present(EngineCore&) {
    SDL_RenderPresent(desktop::Renderer());
}

void Shutdown(EngineCore&) {
    StopControllers();
    RememberWindowPlace(window);
    SDL_DestroyRenderer(desktop::Renderer());
    desktop::UseRenderer(nullptr);
    SDL_DestroyWindow(window);
    window = nullptr;
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

void ShowBox(const char* text, const char* caption, unsigned type) {
    // SDL shows its box from a child process. Where no desktop answers there is
    // nothing to show it on, and the report is in the log and on standard
    // error already; the child would only risk hanging on a lock that another
    // thread held when it was forked.
    const char* wayland = SDL_getenv("WAYLAND_DISPLAY");
    if (!window && !(wayland && *wayland) && !XDisplayAnswers())
        return;
    const Uint32 kind = (type & MB_ICONERROR) ? SDL_MESSAGEBOX_ERROR : SDL_MESSAGEBOX_INFORMATION;
    SDL_ShowSimpleMessageBox(kind, caption, text, window);
}

}  // namespace platform::backend
