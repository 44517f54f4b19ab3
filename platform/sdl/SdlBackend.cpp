// The engine in a real window. The game draws straight into the window at a
// logical 1024x768, which SDL scales to the window with black bars where the
// window's shape differs. Frames are paced against the monotonic clock; a frame
// that finds the loop behind runs the steps it owes before it is drawn.
#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <string>
#include <thread>

#include "platform/MessageBox.h"
#include "platform/core/EngineCore.h"
#include "platform/core/FramePacer.h"
#include "platform/core/Log.h"
#include "platform/sdl/MixerAudio.h"

namespace platform::backend {
namespace {

// How textures are scaled when the window is not 1024x768: "nearest" or "linear".
constexpr const char* kScaleQuality = "linear";

SDL_Window* window = nullptr;
bool paused = false;  // minimised or without focus

int VirtualKey(SDL_Keycode key) {
    if (key >= SDLK_a && key <= SDLK_z)
        return 'A' + (key - SDLK_a);
    switch (key) {
        case SDLK_LEFT:
            return HGEK_LEFT;
        case SDLK_RIGHT:
            return HGEK_RIGHT;
        case SDLK_UP:
            return HGEK_UP;
        case SDLK_DOWN:
            return HGEK_DOWN;
        case SDLK_SPACE:
            return HGEK_SPACE;
        case SDLK_ESCAPE:
            return HGEK_ESCAPE;
        case SDLK_RETURN:
            return HGEK_ENTER;
        default:
            return -1;
    }
}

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
    core.MoveMouse(float(x), float(y));
}

void SetKey(EngineCore& core, int key, bool down) {
    if (key >= 0)
        core.keys[size_t(key)] = down;
}

void SetPaused(EngineCore& core, bool on) {
    if (paused == on)
        return;
    paused = on;
    SetAudioPaused(on);
    core.keys.fill(false);  // keys released while away would otherwise stick
}

void ToggleFullScreen() {
    const bool full = SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN_DESKTOP;
    SDL_SetWindowFullscreen(window, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
}

// Returns false when the window was closed.
bool PumpEvents(EngineCore& core) {
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        switch (event.type) {
            case SDL_QUIT:
                return false;
            case SDL_KEYDOWN:
                if (event.key.keysym.sym == SDLK_RETURN && (event.key.keysym.mod & KMOD_ALT)) {
                    if (!event.key.repeat)
                        ToggleFullScreen();
                    break;
                }
                SetKey(core, VirtualKey(event.key.keysym.sym), true);
                break;
            case SDL_KEYUP:
                SetKey(core, VirtualKey(event.key.keysym.sym), false);
                break;
            case SDL_MOUSEMOTION:
                MoveMouse(core, event.motion.x, event.motion.y);
                break;
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP:
                MoveMouse(core, event.button.x, event.button.y);
                SetKey(core, VirtualButton(event.button.button), event.type == SDL_MOUSEBUTTONDOWN);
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

// Asking for OpenGL at once spares SDL making the window anew for its
// renderer; without OpenGL the window is made plain and SDL picks another.
SDL_Window* CreateWindow(const EngineCore& core) {
    const Uint32 mode = core.windowed ? SDL_WINDOW_RESIZABLE : SDL_WINDOW_FULLSCREEN_DESKTOP;
    for (const Uint32 graphics : {Uint32(SDL_WINDOW_OPENGL), Uint32(0)}) {
        if (SDL_Window* made = SDL_CreateWindow(
                core.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                core.screenWidth, core.screenHeight, mode | SDL_WINDOW_RESIZABLE | graphics)) {
            return made;
        }
    }
    return nullptr;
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
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, kScaleQuality);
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
    window = CreateWindow(core);
    SDL_Renderer* renderer = window ? SDL_CreateRenderer(window, -1, 0) : nullptr;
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
    SDL_ShowCursor(SDL_DISABLE);  // the game draws its own pointer
    core.renderer = renderer;
    paused = false;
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

void Present(EngineCore& core) {
    SDL_RenderPresent(core.renderer);
}

void Shutdown(EngineCore& core) {
    SDL_DestroyRenderer(core.renderer);
    SDL_DestroyWindow(window);
    window = nullptr;
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

std::int64_t CalendarTime(const EngineCore&) {
    return std::int64_t(std::time(nullptr));
}

void ShowBox(const char* text, const char* caption, unsigned type) {
    const Uint32 kind = (type & MB_ICONERROR) ? SDL_MESSAGEBOX_ERROR : SDL_MESSAGEBOX_INFORMATION;
    SDL_ShowSimpleMessageBox(kind, caption, text, window);
}

}  // namespace platform::backend
