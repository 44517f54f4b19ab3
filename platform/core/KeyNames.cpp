/*
 * Translates between a key's USB number, its name in the settings file and the browser's name for
 * its place. All three stand side by side in one table, and each lookup walks it from the top and
 * takes the first row that matches. The number is what the rest of the program keeps: the key
 * bindings read their settings by name and write them back by number. A number, name or place that
 * is not in the table gives an empty name or kNoKey, never an error.
 */
#include "platform/core/KeyNames.h"

#include <algorithm>
#include <cctype>

namespace platform {
namespace {

// One row of the table. Either text may be empty but not null, since the lookups compare them and
// KeyName makes a std::string of the name. A name must not hold a comma, or SetKeys would split it
// in two, and names must differ by more than case, or the later row could not be reached by name.
struct KeyPlace {
    int key;
    // As SDL names the key, so settings files stay as they were, but for the
    // keys whose name holds the lists' separator, which go by a word instead.
    const char* name;
    const char* code;  // the browser's; empty where it has none
};

// The keys of a full-size keyboard.
const KeyPlace kKeys[] = {
    {4, "A", "KeyA"},
    {5, "B", "KeyB"},
    {6, "C", "KeyC"},
    {7, "D", "KeyD"},
    {8, "E", "KeyE"},
    {9, "F", "KeyF"},
    {10, "G", "KeyG"},
    {11, "H", "KeyH"},
    {12, "I", "KeyI"},
    {13, "J", "KeyJ"},
    {14, "K", "KeyK"},
    {15, "L", "KeyL"},
    {16, "M", "KeyM"},
    {17, "N", "KeyN"},
    {18, "O", "KeyO"},
    {19, "P", "KeyP"},
    {20, "Q", "KeyQ"},
    {21, "R", "KeyR"},
    {22, "S", "KeyS"},
    {23, "T", "KeyT"},
    {24, "U", "KeyU"},
    {25, "V", "KeyV"},
    {26, "W", "KeyW"},
    {27, "X", "KeyX"},
    {28, "Y", "KeyY"},
    {29, "Z", "KeyZ"},
    {30, "1", "Digit1"},
    {31, "2", "Digit2"},
    {32, "3", "Digit3"},
    {33, "4", "Digit4"},
    {34, "5", "Digit5"},
    {35, "6", "Digit6"},
    {36, "7", "Digit7"},
    {37, "8", "Digit8"},
    {38, "9", "Digit9"},
    {39, "0", "Digit0"},
    {40, "Return", "Enter"},
    {41, "Escape", "Escape"},
    {42, "Backspace", "Backspace"},
    {43, "Tab", "Tab"},
    {44, "Space", "Space"},
    {45, "-", "Minus"},
    {46, "=", "Equal"},
    {47, "[", "BracketLeft"},
    {48, "]", "BracketRight"},
    {49, "\\", "Backslash"},
    {50, "#", ""},
    {51, ";", "Semicolon"},
    {52, "'", "Quote"},
    {53, "`", "Backquote"},
    {54, "Comma", "Comma"},
    {55, ".", "Period"},
    {56, "/", "Slash"},
    {57, "CapsLock", "CapsLock"},
    {58, "F1", "F1"},
    {59, "F2", "F2"},
    {60, "F3", "F3"},
    {61, "F4", "F4"},
    {62, "F5", "F5"},
    {63, "F6", "F6"},
    {64, "F7", "F7"},
    {65, "F8", "F8"},
    {66, "F9", "F9"},
    {67, "F10", "F10"},
    {68, "F11", "F11"},
    {69, "F12", "F12"},
    {70, "PrintScreen", "PrintScreen"},
    {71, "ScrollLock", "ScrollLock"},
    {72, "Pause", "Pause"},
    {73, "Insert", "Insert"},
    {74, "Home", "Home"},
    {75, "PageUp", "PageUp"},
    {76, "Delete", "Delete"},
    {77, "End", "End"},
    {78, "PageDown", "PageDown"},
    {79, "Right", "ArrowRight"},
    {80, "Left", "ArrowLeft"},
    {81, "Down", "ArrowDown"},
    {82, "Up", "ArrowUp"},
    {83, "Numlock", "NumLock"},
    {84, "Keypad /", "NumpadDivide"},
    {85, "Keypad *", "NumpadMultiply"},
    {86, "Keypad -", "NumpadSubtract"},
    {87, "Keypad +", "NumpadAdd"},
    {88, "Keypad Enter", "NumpadEnter"},
    {89, "Keypad 1", "Numpad1"},
    {90, "Keypad 2", "Numpad2"},
    {91, "Keypad 3", "Numpad3"},
    {92, "Keypad 4", "Numpad4"},
    {93, "Keypad 5", "Numpad5"},
    {94, "Keypad 6", "Numpad6"},
    {95, "Keypad 7", "Numpad7"},
    {96, "Keypad 8", "Numpad8"},
    {97, "Keypad 9", "Numpad9"},
    {98, "Keypad 0", "Numpad0"},
    {99, "Keypad .", "NumpadDecimal"},
    {100, "", "IntlBackslash"},
    {101, "Application", "ContextMenu"},
    {103, "Keypad =", "NumpadEqual"},
    {104, "F13", "F13"},
    {105, "F14", "F14"},
    {106, "F15", "F15"},
    {107, "F16", "F16"},
    {108, "F17", "F17"},
    {109, "F18", "F18"},
    {110, "F19", "F19"},
    {111, "F20", "F20"},
    {112, "F21", "F21"},
    {113, "F22", "F22"},
    {114, "F23", "F23"},
    {115, "F24", "F24"},
    {118, "Menu", ""},
    {133, "Keypad Comma", "NumpadComma"},
    {224, "Left Ctrl", "ControlLeft"},
    {225, "Left Shift", "ShiftLeft"},
    {226, "Left Alt", "AltLeft"},
    {227, "Left GUI", "MetaLeft"},
    {228, "Right Ctrl", "ControlRight"},
    {229, "Right Shift", "ShiftRight"},
    {230, "Right Alt", "AltRight"},
    {231, "Right GUI", "MetaRight"},
};

// The sizes are compared first because std::equal takes its length from a alone and would read
// past the end of a shorter b. The casts keep a negative char, as a letter outside ASCII may be,
// from reaching std::tolower, which is undefined for it. "keypad 8" matches "Keypad 8", but
// "Keypad8" does not, being one character short.
bool SameIgnoringCase(const std::string& a, const char* b) {
    const std::string other(b);
    return a.size() == other.size() &&
           std::equal(a.begin(), a.end(), other.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) ==
                      std::tolower(static_cast<unsigned char>(y));
           });
}

}  // namespace

// Also empty for a number the table does have but without a name, such as 100, so an empty result
// does not prove that the key is unknown.
std::string KeyName(int key) {
    const auto found = std::find_if(std::begin(kKeys), std::end(kKeys),
                                    [&](const KeyPlace& place) { return place.key == key; });
    return found != std::end(kKeys) ? found->name : "";
}

// An empty name is refused before the search because it would otherwise match the row of key 100,
// whose name is empty. That key can therefore not be chosen by name, only found by its place.
int KeyNamed(const std::string& name) {
    if (name.empty())
        return kNoKey;
    const auto found = std::find_if(std::begin(kKeys), std::end(kKeys), [&](const KeyPlace& place) {
        return SameIgnoringCase(name, place.name);
    });
    return found != std::end(kKeys) ? found->key : kNoKey;
}

// Unlike a settings name, the browser's code must match exactly, case included: "ArrowLeft" gives
// 80 and "arrowleft" gives kNoKey. The empty code is refused first, since it would match key 50,
// the first row without a browser name.
int KeyAtPlace(const std::string& code) {
    if (code.empty())
        return kNoKey;
    const auto found = std::find_if(std::begin(kKeys), std::end(kKeys),
                                    [&](const KeyPlace& place) { return code == place.code; });
    return found != std::end(kKeys) ? found->key : kNoKey;
}

}  // namespace platform
