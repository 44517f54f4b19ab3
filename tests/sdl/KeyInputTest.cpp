// What a key of the keyboard holds in the real window: its bindings by its
// place on the keyboard, and a letter's own code by the letter it types.
#include <gtest/gtest.h>

#include "platform/hge.h"
#include "platform/sdl/KeyInput.h"

namespace {

TEST(KeyInputTest, BindingsGoByPlaceAndLettersByWhatTheyType) {
    const struct {
        const char* what;
        SDL_Scancode place;
        SDL_Keycode types;
        std::vector<int> codes;
    } cases[] = {
        {"A walks left and is A", SDL_SCANCODE_A, SDLK_a, {HGEK_LEFT, 'A'}},
        {"on a French keyboard the same key types Q", SDL_SCANCODE_A, SDLK_q, {HGEK_LEFT, 'Q'}},
        {"W jumps", SDL_SCANCODE_W, SDLK_w, {HGEK_UP, 'W'}},
        {"K is only K, for the credits", SDL_SCANCODE_K, SDLK_k, {'K'}},
        {"the arrows", SDL_SCANCODE_RIGHT, SDLK_RIGHT, {HGEK_RIGHT}},
        {"Return keeps its code", SDL_SCANCODE_RETURN, SDLK_RETURN, {HGEK_ENTER}},
        {"a key of nothing", SDL_SCANCODE_F5, SDLK_F5, {}},
    };
    for (const auto& c : cases) {
        SDL_Keysym key{};
        key.scancode = c.place;
        key.sym = c.types;
        EXPECT_EQ(platform::backend::EngineKeysOf(key), c.codes) << c.what;
    }
}

}  // namespace
