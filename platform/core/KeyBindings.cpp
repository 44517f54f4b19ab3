/*
 * Ties physical keys to the engine key codes the game reads. One fixed table lists the actions,
 * and an action's place in it is also its index into the stored key lists, so the two must keep
 * the same order and length. Settings text becomes key numbers when a list is set; a pressed key
 * is later looked for in every list to find the codes it holds.
 */
#include "platform/core/KeyBindings.h"

#include <algorithm>
#include <sstream>
#include <utility>

#include "platform/core/KeyNames.h"
#include "platform/core/Trimmed.h"
#include "platform/hge.h"

namespace platform {
namespace {

// Key numbers as USB numbers them.
enum DefaultKey {
    kA = 4,
    kD = 7,
    kW = 26,
    kEscape = 41,
    kSpace = 44,
    kRight = 79,
    kLeft = 80,
    kUp = 82,
};

}  // namespace

const std::vector<KeyAction>& KeyBindings::Actions() {
    static const std::vector<KeyAction> actions = {
        {"left", HGEK_LEFT, "walk left", {kLeft, kA}},
        {"right", HGEK_RIGHT, "walk right", {kRight, kD}},
        {"jump", HGEK_UP, "jump", {kUp, kW}},
        {"fire", HGEK_LBUTTON, "fire, as the left mouse button does", {}},
        {"back", HGEK_ESCAPE, "skip the intro; leave play for the menu", {kEscape}},
        {"continue", HGEK_SPACE, "leave the win, game-over and credits screens", {kSpace}},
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

// The keys are gathered apart and stored only once the whole list has been read, so a bad name
// leaves the action's old keys as they were. "Left, left, A" gives 80 and 4; "Left,,A" is refused
// for its empty item.
bool KeyBindings::SetKeys(int action, const std::string& list, std::string& error) {
    std::vector<int> chosen;
    std::stringstream items(Trimmed(list));
    for (std::string item; std::getline(items, item, ',');) {
        const int key = KeyNamed(Trimmed(item));
        if (key == kNoKey) {
            error = "no key is named \"" + Trimmed(item) + "\"";
            return false;
        }
        if (std::find(chosen.begin(), chosen.end(), key) == chosen.end())
            chosen.push_back(key);
    }
    // The index is not checked here: the -1 of ActionIndex must be caught before the call.
    keys[size_t(action)] = std::move(chosen);
    return true;
}

// Joins the names with the comma SetKeys splits on, so 80 and 4 give "Left, A", which reads back
// as the same keys.
std::string KeyBindings::KeysText(int action) const {
    std::string text;
    for (const int key : keys[size_t(action)])
        text += (text.empty() ? "" : ", ") + KeyName(key);
    return text;
}

// A key bound to several actions gives the code of each, in table order; one bound to none gives
// an empty list.
std::vector<int> KeyBindings::CodesOf(int key) const {
    std::vector<int> codes;
    for (size_t action = 0; action < keys.size(); ++action) {
        if (std::find(keys[action].begin(), keys[action].end(), key) != keys[action].end())
            codes.push_back(Actions()[action].code);
    }
    return codes;
}

}  // namespace platform
