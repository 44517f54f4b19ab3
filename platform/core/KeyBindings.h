// Which keys of the keyboard do what: each action the game reads as an engine
// key code is held by any of its keys. Keys are physical keys, named as on a
// US keyboard, so W, A and D sit in the same place on every layout; a key is
// its number of KeyNames.h.
#pragma once

#include <string>
#include <vector>

namespace platform {

struct KeyAction {
    const char* name;     // its name in the settings file
    int code;             // the engine key code it holds
    const char* meaning;  // for the settings file's comments
    std::vector<int> defaults;
};

class KeyBindings {
  public:
    // The actions, in the settings file's order.
    static const std::vector<KeyAction>& Actions();
    // -1 for a name that is no action.
    static int ActionIndex(const std::string& name);

    KeyBindings();  // the default keys

    // Sets an action's keys from a list such as "Left, A" (empty: none).
    // False, with the reason, for a name that is no key.
    bool SetKeys(int action, const std::string& list, std::string& error);
    std::string KeysText(int action) const;
    // The engine key codes a key holds.
    std::vector<int> CodesOf(int key) const;

    bool operator==(const KeyBindings&) const = default;

  private:
    std::vector<std::vector<int>> keys;  // by action
};

}  // namespace platform
