// The desktop backends' screen: an SDL renderer, a window's or an offscreen
// image's, that the engine's drawing goes to (Screen.h).
#pragma once

#include <SDL.h>

#include "platform/core/Screen.h"

namespace platform::desktop {
// The renderer drawn with from now on, null when there is none. Its sampling
// of pictures drawn scaled follows SDL's scale-quality hint as set now.
void UseRenderer(SDL_Renderer* renderer);
SDL_Renderer* Renderer();
// The SDL texture behind a screen texture.
SDL_Texture* TextureOf(const ScreenTexture* texture);
}  // namespace platform::desktop
