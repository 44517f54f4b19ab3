// The player's settings and their text in settings.ini: sections of
// "name = value" lines, "#" starting a comment.
#pragma once

#include <optional>
#include <string>

#include "platform/core/KeyBindings.h"

namespace platform {

// How the 1024x768 screen is enlarged into the window: smooth filtering, or
// sharp square pixels at a whole-number scale whenever one fits.
enum class Scaling { Smooth, Sharp };

struct WindowPlace {
    int width = 0;  // 0: fitted to the desktop
    int height = 0;
    std::optional<int> x;  // unset: centred
    std::optional<int> y;
    bool operator==(const WindowPlace&) const = default;
};

struct Settings {
    std::optional<bool> fullscreen;  // unset: as the program configures the engine
    WindowPlace window;
    Scaling scaling = Scaling::Smooth;
    int musicVolume = 100;  // percent of the volumes the game sets
    int effectsVolume = 100;
    KeyBindings keys;
    bool operator==(const Settings&) const = default;
};

// The whole file, with comments that explain each setting.
std::string SettingsText(const Settings& settings);

// Reads a file's text over the given settings. Every line must be blank, a
// comment, a known section or a known setting of its section with a valid
// value; otherwise the settings are left as they were and error names the
// line and what is wrong.
bool ParseSettings(const std::string& text, Settings& settings, std::string& error);

}  // namespace platform
