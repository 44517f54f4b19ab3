// The player's own folders, as the XDG base directories name them.
#pragma once

#include <filesystem>

namespace platform {
// The game's folder below $<variable> when that is an absolute path, else below
// $HOME/<belowHome> (the home folder of the password database when HOME is
// unset): XdgFolder("XDG_CONFIG_HOME", ".config") is ~/.config/rozevurivi.
// Empty when no home folder is known.
std::filesystem::path XdgFolder(const char* variable, const char* belowHome);

// Creates the folder and its missing parents, each new one private to the
// player (0700). False when it does not exist afterwards.
bool MakePrivateFolder(const std::filesystem::path& folder);
}  // namespace platform
