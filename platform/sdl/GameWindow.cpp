#include "platform/sdl/GameWindow.h"

#include <algorithm>
#include <string>

#include "platform/core/Log.h"
#include "platform/core/RunSettings.h"
#include "platform/core/WindowFit.h"

namespace platform::backend {
namespace {

bool IsFullScreen(SDL_Window* window) {
    return SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN;
}

// Where a window goes when the game leaves full screen.
SDL_Rect windowedPlace{SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 1024, 768};

// The desktop the window opens on: the one holding the remembered place, else
// the first.
int DisplayOf(const WindowPlace& place) {
    if (!place.x || !place.y)
        return 0;
    const SDL_Point corner{*place.x, *place.y};
    return std::max(SDL_GetPointDisplayIndex(&corner), 0);
}

SDL_Rect UsableArea(int display) {
    SDL_Rect usable{0, 0, 1024, 768};
    if (SDL_GetDisplayUsableBounds(display, &usable) != 0)
        SDL_GetDisplayBounds(display, &usable);
    return usable;
}

// A full-screen window covers the whole desktop from the start: without a
// window manager to enlarge it, a smaller window would show only part of the
// screen the game draws for the whole desktop.
SDL_Rect WholeDisplay(int display) {
    SDL_Rect bounds{0, 0, 1024, 768};
    SDL_GetDisplayBounds(display, &bounds);
    return bounds;
}

void LogWindow(SDL_Window* window) {
    int x = 0, y = 0, w = 0, h = 0;
    SDL_GetWindowPosition(window, &x, &y);
    SDL_GetWindowSize(window, &w, &h);
    const std::string size = std::to_string(w) + "x" + std::to_string(h);
    LogLine(IsFullScreen(window) ? "Screen: full screen, " + size
                                 : "Screen: a window of " + size + " at (" + std::to_string(x) +
                                       ", " + std::to_string(y) + ")");
}

}  // namespace

SDL_Window* OpenGameWindow(const EngineCore& core, bool openGl) {
    const Settings& settings = CurrentRun().settings;
    const bool fullscreen = settings.fullscreen.value_or(!core.windowed);
    const int display = DisplayOf(settings.window);
    const SDL_Rect usable = UsableArea(display);
    const DesktopRect fitted = FitWindow(settings.window, {usable.x, usable.y, usable.w, usable.h},
                                         core.screenWidth, core.screenHeight);
    windowedPlace = SDL_Rect{fitted.x, fitted.y, fitted.w, fitted.h};
    const SDL_Rect place = fullscreen ? WholeDisplay(display) : windowedPlace;
    const Uint32 mode =
        (fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) | Uint32(SDL_WINDOW_RESIZABLE);
    // Asking for OpenGL at once spares SDL making the window anew for its
    // renderer; without OpenGL the window is made plain and SDL picks another.
    for (const Uint32 graphics : {Uint32(openGl ? SDL_WINDOW_OPENGL : 0), Uint32(0)}) {
        if (SDL_Window* window = SDL_CreateWindow(core.title.c_str(), place.x, place.y, place.w,
                                                  place.h, mode | graphics)) {
            LogWindow(window);
            return window;
        }
    }
    return nullptr;
}

void SwitchFullScreen(SDL_Window* window) {
    const bool full = IsFullScreen(window);
    if (full) {
        SDL_SetWindowFullscreen(window, 0);
        SDL_SetWindowSize(window, windowedPlace.w, windowedPlace.h);
        SDL_SetWindowPosition(window, windowedPlace.x, windowedPlace.y);
    } else {
        RememberWindowPlace(window);
        SDL_GetWindowPosition(window, &windowedPlace.x, &windowedPlace.y);
        SDL_GetWindowSize(window, &windowedPlace.w, &windowedPlace.h);
        const SDL_Rect whole = WholeDisplay(std::max(SDL_GetWindowDisplayIndex(window), 0));
        SDL_SetWindowPosition(window, whole.x, whole.y);
        SDL_SetWindowSize(window, whole.w, whole.h);
        SDL_SetWindowFullscreen(window, SDL_WINDOW_FULLSCREEN_DESKTOP);
    }
    CurrentRun().choices.fullscreen = !full;
}

void RememberWindowPlace(SDL_Window* window) {
    if (SDL_GetWindowFlags(window) & (SDL_WINDOW_FULLSCREEN | SDL_WINDOW_MINIMIZED))
        return;
    WindowPlace place;
    int x = 0, y = 0;
    SDL_GetWindowSize(window, &place.width, &place.height);
    SDL_GetWindowPosition(window, &x, &y);
    place.x = x;
    place.y = y;
    CurrentRun().choices.window = place;
}

const char* ScaleQuality() {
    return CurrentRun().settings.scaling == Scaling::Sharp ? "nearest" : "linear";
}

void UpdateScaling(SDL_Renderer* renderer, const EngineCore& core) {
    int width = 0, height = 0;
    SDL_GetRendererOutputSize(renderer, &width, &height);
    const bool whole = WholeScaleFits(width, height, core.screenWidth, core.screenHeight,
                                      CurrentRun().settings.scaling);
    SDL_RenderSetIntegerScale(renderer, whole ? SDL_TRUE : SDL_FALSE);
}

}  // namespace platform::backend
