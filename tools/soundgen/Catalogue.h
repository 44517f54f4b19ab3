// Which recipe makes which sound file of the game, and how loud it ends up.
#pragma once

#include <string_view>

#include "tools/soundgen/Signal.h"

namespace soundgen {

struct Recipe {
    std::string_view path;  // as the game names the file, with "\" separators
    Audio (*make)();
    // The loudest sample as heard in the game, as a fraction of full scale.
    float peak;
    // The volume the game plays the sound at, where it is above 1.0: the file
    // itself is quieter by as much, so that it does not clip when played.
    float gameVolume = 1.0f;
};

// The recipe of a file, its path written with "\" or "/"; null if none.
const Recipe* FindRecipe(std::string_view path);

// The finished sound: made, cleared of DC, its ends faded (a one-off) or
// left to wrap (a loop), and brought to its peak.
Audio MakeSound(const Recipe& recipe);

}  // namespace soundgen
