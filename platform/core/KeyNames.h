// The keys of the keyboard by their place, numbered as USB numbers them (the
// numbers SDL's scancodes use), with their names in the settings file and
// the browser's name for each place (KeyboardEvent.code).
#pragma once

#include <string>

namespace platform {

constexpr int kNoKey = 0;

// "Left", "A", "Keypad 8"... ; empty for a key without a name.
std::string KeyName(int key);
// The key of a name, in any case; kNoKey for a name that is no key.
int KeyNamed(const std::string& name);
// The key at the place the browser names ("ArrowLeft", "KeyA"...); kNoKey for
// one the game does not know.
int KeyAtPlace(const std::string& code);

}  // namespace platform
