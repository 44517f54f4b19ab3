// Which engine keys the keyboard holds: the default bindings, lists of key
// names, and several keys holding one engine key.
#include <SDL.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/HeldKeys.h"
#include "platform/core/KeyBindings.h"
#include "platform/core/KeyNames.h"
#include "platform/hge.h"

namespace {

using platform::HeldKeys;
using platform::KeyBindings;
using Changes = std::vector<HeldKeys::Change>;

TEST(KeyBindingsTest, TheArrowsAndWadWalkAndJumpAndTheOtherKeysDoWhatTheyDid) {
    const KeyBindings keys;
    const struct {
        SDL_Scancode key;
        std::vector<int> codes;
    } cases[] = {
        {SDL_SCANCODE_LEFT, {HGEK_LEFT}},
        {SDL_SCANCODE_A, {HGEK_LEFT}},
        {SDL_SCANCODE_RIGHT, {HGEK_RIGHT}},
        {SDL_SCANCODE_D, {HGEK_RIGHT}},
        {SDL_SCANCODE_UP, {HGEK_UP}},
        {SDL_SCANCODE_W, {HGEK_UP}},
        {SDL_SCANCODE_ESCAPE, {HGEK_ESCAPE}},
        {SDL_SCANCODE_SPACE, {HGEK_SPACE}},
        {SDL_SCANCODE_S, {}},
        {SDL_SCANCODE_K, {}},
    };
    // Whole lists are compared, so a walking key that also sent its own letter would fail, and S
    // and K must send nothing.
    for (const auto& c : cases)
        EXPECT_EQ(keys.CodesOf(c.key), c.codes) << SDL_GetScancodeName(c.key);
}

// Settings files written by the desktop game, which took its names from SDL,
// read the same everywhere: every key SDL names is named alike (a comma
// spelled out), with each name leading back to its key.
TEST(KeyBindingsTest, EveryKeyIsNamedAsSdlNamesIt) {
    // Scancode 0 is SDL_SCANCODE_UNKNOWN, so the walk starts at 1.
    for (int key = 1; key < SDL_NUM_SCANCODES; ++key) {
        const std::string name = platform::KeyName(key);
        if (name.empty())
            continue;
        std::string sdlName = SDL_GetScancodeName(SDL_Scancode(key));
        // SDL names the two comma keys "," and "Keypad ,", which become "Comma" and "Keypad Comma"
        // here.
        if (const auto comma = sdlName.find(','); comma != std::string::npos)
            sdlName.replace(comma, 1, "Comma");  // the lists' separator is spelled out
        EXPECT_EQ(name, sdlName) << key;
        EXPECT_EQ(platform::KeyNamed(name), key) << name;
    }
    // The loop above passes over a key that has no name, so these common ones are looked up by
    // name as well.
    for (const char* name : {"Left", "A", "Space", "Escape", "Left Ctrl", "Keypad 8", "F12"})
        EXPECT_EQ(platform::KeyNamed(name), int(SDL_GetScancodeFromName(name))) << name;
}

TEST(KeyBindingsTest, AListOfKeyNamesIsReadAndWrittenBack) {
    const struct {
        const char* list;
        const char* written;  // null: refused
    } cases[] = {
        {"Left, A", "Left, A"},
        {"  up,w  ", "Up, W"},
        {"Left Ctrl, Keypad 8", "Left Ctrl, Keypad 8"},
        {"Comma, Keypad Comma", "Comma, Keypad Comma"},
        {"A, a", "A"},
        {"", ""},
        {"Up, Nowhere", nullptr},
        {",", nullptr},
    };
    const int jump = KeyBindings::ActionIndex("jump");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.list);
        // New bindings for each case: jump starts from its default keys, Up and W, and a refused
        // list must leave both in place, even when its first name was good. Case and outer spaces
        // are ignored and a repeated key is kept once. An empty list is accepted as no keys, while
        // "," holds only empty names and is refused.
        KeyBindings keys;
        std::string error;
        EXPECT_EQ(keys.SetKeys(jump, c.list, error), c.written != nullptr) << error;
        EXPECT_EQ(keys.KeysText(jump), c.written ? c.written : "Up, W");
    }
}

// A change is reported only when a code gains its first holder or loses its last. A and the left
// arrow both hold HGEK_LEFT, so it goes down once, with A, and comes up only when the arrow is
// released. The steps share one HeldKeys and depend on their order.
TEST(KeyBindingsTest, AnEngineKeyHeldByTwoKeysIsReleasedWithTheLast) {
    HeldKeys held;
    EXPECT_EQ(held.Press(SDL_SCANCODE_A, {HGEK_LEFT, 'A'}),
              (Changes{{HGEK_LEFT, true}, {'A', true}}));
    EXPECT_EQ(held.Press(SDL_SCANCODE_LEFT, {HGEK_LEFT}), Changes{});
    EXPECT_EQ(held.Press(SDL_SCANCODE_A, {HGEK_LEFT, 'A'}), Changes{}) << "a repeat";
    EXPECT_EQ(held.Release(SDL_SCANCODE_A), (Changes{{'A', false}}));
    EXPECT_EQ(held.Release(SDL_SCANCODE_A), Changes{});
    // -1 is no SDL scancode; it serves here as the key that holds the left button's code.
    EXPECT_EQ(held.Press(-1, {HGEK_LBUTTON}), (Changes{{HGEK_LBUTTON, true}}));
    EXPECT_EQ(held.Release(SDL_SCANCODE_LEFT), (Changes{{HGEK_LEFT, false}}));
    held.Clear();
    // After Clear the hold of -1 is gone: its release reports nothing, and the next press counts
    // as a new one.
    EXPECT_EQ(held.Release(-1), Changes{}) << "forgotten";
    EXPECT_EQ(held.Press(-1, {HGEK_LBUTTON}), (Changes{{HGEK_LBUTTON, true}}));
    EXPECT_EQ(held.Press(SDL_SCANCODE_D, {HGEK_RIGHT, 'D'}),
              (Changes{{HGEK_RIGHT, true}, {'D', true}}));
    EXPECT_EQ(held.ReleaseAll(),
              (Changes{{HGEK_LBUTTON, false}, {HGEK_RIGHT, false}, {'D', false}}))
        << "the window lost the keyboard";
    // A key's own release can still arrive after ReleaseAll and must not report its codes a second
    // time.
    EXPECT_EQ(held.Release(SDL_SCANCODE_D), Changes{});
    EXPECT_EQ(held.ReleaseAll(), Changes{});
}

}  // namespace
