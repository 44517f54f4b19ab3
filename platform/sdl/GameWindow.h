// The game's window as the player's settings have it: full screen or a window
// of the remembered size and place, fitted to the desktop, and the screen's
// scaling inside it. Alt+Enter's choice and the window's place are kept for
// the settings file.
#pragma once

#include <SDL.h>

#include "platform/core/EngineCore.h"

namespace platform::backend {

// Null on failure, with SDL's error set. With openGl the window is made for
// OpenGL from the start.
SDL_Window* OpenGameWindow(const EngineCore& core, bool openGl);
void SwitchFullScreen(SDL_Window* window);
// Notes the window's size and place unless it is full screen or minimised.
void RememberWindowPlace(SDL_Window* window);

// SDL's scale quality for the textures: "nearest" for sharp scaling.
const char* ScaleQuality();
// Sharp scaling takes whole-number scales while the renderer's output holds
// the screen at least once; call it again when the window's size changes.
void UpdateScaling(SDL_Renderer* renderer, const EngineCore& core);

}  // namespace platform::backend
