/*
 * Turns lists of key names into scancodes and back, and tells which engine key codes a scancode
 * holds. An action's index in Actions is also its place in keys, and ActionIndex gives the number
 * that SetKeys and KeysText take. NameOf and KeyNamed undo each other for the keys whose names
 * contain a comma, so that SetKeys can split what KeysText wrote.
 */
#include "platform/core/KeyBindings.h"

#include <algorithm>
#include <sstream>
#include <utility>

#include "platform/core/Trimmed.h"
#include "platform/hge.h"

namespace platform {
namespace {

// Keys whose own name holds the list's separator go by a word instead.
const std::pair<const char*, const char*> kSpelledNames[] = {{",", "Comma"},
                                                             {"Keypad ,", "Keypad Comma"}};

std::string NameOf(SDL_Scancode key) {
    const std::string name = SDL_GetScancodeName(key);
    for (const auto& [own, spelled] : kSpelledNames) {
        if (name == own)
            return spelled;
    }
    return name;
}

// The spelled words are matched in any letter case and go to SDL under its own name for the key. A
// name SDL does not know gives SDL_SCANCODE_UNKNOWN.
SDL_Scancode KeyNamed(const std::string& name) {
    for (const auto& [own, spelled] : kSpelledNames) {
        if (SDL_strcasecmp(name.c_str(), spelled) == 0)
            return SDL_GetScancodeFromName(own);
    }
    return SDL_GetScancodeFromName(name.c_str());
}

}  // namespace

const std::vector<KeyAction>& KeyBindings::Actions() {
    static const std::vector<KeyAction> actions = {
        {"left", HGEK_LEFT, "walk left", {SDL_SCANCODE_LEFT, SDL_SCANCODE_A}},
        {"right", HGEK_RIGHT, "walk right", {SDL_SCANCODE_RIGHT, SDL_SCANCODE_D}},
        {"jump", HGEK_UP, "jump", {SDL_SCANCODE_UP, SDL_SCANCODE_W}},
        {"fire", HGEK_LBUTTON, "fire, as the left mouse button does", {}},
        {"back", HGEK_ESCAPE, "skip the intro; leave play for the menu", {SDL_SCANCODE_ESCAPE}},
        {"continue",
         HGEK_SPACE,
         "leave the win, game-over and credits screens",
         {SDL_SCANCODE_SPACE}},
    };
    return actions;
}

int KeyBindings::ActionIndex(const std::string& name) {
    const std::vector<KeyAction>& actions = Actions();
    const auto found = std::find_if(actions.begin(), actions.end(),
                                    [&](const KeyAction& action) { return name == action.name; });
    return found == actions.end() ? -1 : int(found - actions.begin());
}

KeyBindings::KeyBindings() {
    for (const KeyAction& action : Actions())
        keys.push_back(action.defaults);
}

// The new list is built aside and stored only once every name is known, so on failure the action
// keeps its old keys. "Left, A, Left" gives two keys, as a repeat is dropped. The action must be a
// valid index, which the -1 of ActionIndex is not.
bool KeyBindings::SetKeys(int action, const std::string& list, std::string& error) {
    std::vector<SDL_Scancode> chosen;
    // Trimming first leaves a blank list without items, so it clears the keys instead of failing
    // on an empty name.
    std::stringstream items(Trimmed(list));
    for (std::string item; std::getline(items, item, ',');) {
        const SDL_Scancode key = KeyNamed(Trimmed(item));
        if (key == SDL_SCANCODE_UNKNOWN) {
            error = "no key is named \"" + Trimmed(item) + "\"";
            return false;
        }
        if (std::find(chosen.begin(), chosen.end(), key) == chosen.end())
            chosen.push_back(key);
    }
    keys[size_t(action)] = std::move(chosen);
    return true;
}

std::string KeyBindings::KeysText(int action) const {
    std::string text;
    for (const SDL_Scancode key : keys[size_t(action)])
        text += (text.empty() ? "" : ", ") + NameOf(key);
    return text;
}

// A key bound to several actions yields a code for each, in the order of Actions.
std::vector<int> KeyBindings::CodesOf(SDL_Scancode key) const {
    std::vector<int> codes;
    for (size_t action = 0; action < keys.size(); ++action) {
        if (std::find(keys[action].begin(), keys[action].end(), key) != keys[action].end())
            codes.push_back(Actions()[action].code);
    }
    return codes;
}

}  // namespace platform
