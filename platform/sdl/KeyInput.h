// The engine keys a key of the keyboard holds while it is down.
#pragma once

#include <SDL.h>

#include <vector>

namespace platform::backend {
// The keys of its bindings in the settings (by its place on the keyboard),
// and for a letter, a Return or a Down key, that key's own code (by the
// letter it types: the credits read K, O, B and I).
std::vector<int> EngineKeysOf(const SDL_Keysym& key);
}  // namespace platform::backend
