/*
 * Joins two lookups for one key: the settings' bindings by scancode, then a code by keycode, which
 * may repeat a bound one.
 */
#include "platform/sdl/KeyInput.h"

#include "platform/core/RunSettings.h"
#include "platform/hge.h"

namespace platform::backend {
namespace {
int OwnCode(SDL_Keycode key) {
    // SDLK_c lies 2 past SDLK_a, giving 'A' + 2, 'C'.
    if (key >= SDLK_a && key <= SDLK_z)
        return 'A' + (key - SDLK_a);
    if (key == SDLK_RETURN)
        return HGEK_ENTER;
    return key == SDLK_DOWN ? HGEK_DOWN : -1;
}
}  // namespace

std::vector<int> EngineKeysOf(const SDL_Keysym& key) {
    std::vector<int> codes = CurrentRun().settings.keys.CodesOf(key.scancode);
    if (const int own = OwnCode(key.sym); own >= 0)
        codes.push_back(own);
    return codes;
}
}  // namespace platform::backend
