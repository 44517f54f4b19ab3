/*
 * Converts the settings to the text of the settings file and back. One table, kFields, drives both
 * directions: SettingsText walks it to write sections, comments and values, and ReadSetting
 * searches it for the function that checks and stores a value. The key bindings stand apart, as
 * their names come from KeyBindings. While reading, ParseSettings passes trimmed lines to
 * ReadLine, which remembers the current section between calls. An empty string means success
 * throughout, and the first problem ends the reading without changing the caller's settings.
 */
#include "platform/core/Settings.h"

#include <charconv>
#include <sstream>

#include "platform/core/Trimmed.h"

namespace platform {
namespace {

// This section has no entry in kFields, so reading, writing and the check for known sections each
// treat it separately.
constexpr const char* kKeysSection = "keys";

// What is wrong with a value; empty when it was taken.
using Reading = std::string;

// Both bounds are included, and number changes only on success. For 0 to 100, the values 101, 5%
// and an empty text all give the same message.
Reading ReadNumber(const std::string& value, int low, int high, int& number) {
    int read = 0;
    const char* end = value.data() + value.size();
    const auto [stop, failure] = std::from_chars(value.data(), end, read);
    if (failure != std::errc() || stop != end || read < low || read > high)
        return "needs a whole number from " + std::to_string(low) + " to " + std::to_string(high);
    number = read;
    return {};
}

// The number is read into a plain int first, so a bad value leaves the coordinate unset or as it
// was.
Reading ReadPlace(const std::string& value, std::optional<int>& coordinate) {
    int number = 0;
    Reading reading = ReadNumber(value, -100000, 100000, number);
    if (reading.empty())
        coordinate = number;
    return reading;
}

// Only the two exact words count: Yes or true is refused where yes is expected.
Reading ReadChoice(const std::string& value, const char* no, const char* yes, bool& choice) {
    if (value != no && value != yes)
        return std::string("needs ") + no + " or " + yes;
    choice = value == yes;
    return {};
}

// Returns an optional so that the table's write functions can choose between it and nullopt in one
// expression.
std::optional<std::string> Number(int number) {
    return std::to_string(number);
}

// One setting of the file. Settings of the same section must stand together in kFields, because
// SettingsText starts a new heading whenever the section changes. A null comment writes none, as
// for height, which the comment above width already covers.
struct Field {
    const char* section;
    const char* name;
    const char* comment;
    Reading (*read)(Settings&, const std::string& value);
    std::optional<std::string> (*write)(const Settings&);  // nothing: the line is left out
};

// The window's size has no upper bound in the file beyond the largest screens:
// the game fits it to the desktop when it opens.
const Field kFields[] = {
    {"window", "fullscreen", "yes: full screen; no: a window (Alt+Enter switches while playing)",
     [](Settings& s, const std::string& v) {
         // A plain bool is needed because ReadChoice cannot fill an optional; on failure the
         // setting keeps its earlier state.
         bool full = false;
         Reading reading = ReadChoice(v, "no", "yes", full);
         if (reading.empty())
             s.fullscreen = full;
         return reading;
     },
     [](const Settings& s) -> std::optional<std::string> {
         // An unset choice writes no line, so reading the file back does not turn it into a yes or
         // no.
         if (!s.fullscreen)
             return std::nullopt;
         return *s.fullscreen ? "yes" : "no";
     }},
    {"window", "width", "the window's size and place on the desktop, in pixels",
     [](Settings& s, const std::string& v) { return ReadNumber(v, 320, 16384, s.window.width); },
     [](const Settings& s) { return s.window.width ? Number(s.window.width) : std::nullopt; }},
    {"window", "height", nullptr,
     [](Settings& s, const std::string& v) { return ReadNumber(v, 240, 16384, s.window.height); },
     [](const Settings& s) { return s.window.height ? Number(s.window.height) : std::nullopt; }},
    {"window", "x", nullptr,
     [](Settings& s, const std::string& v) { return ReadPlace(v, s.window.x); },
     [](const Settings& s) { return s.window.x ? Number(*s.window.x) : std::nullopt; }},
    {"window", "y", nullptr,
     [](Settings& s, const std::string& v) { return ReadPlace(v, s.window.y); },
     [](const Settings& s) { return s.window.y ? Number(*s.window.y) : std::nullopt; }},
    {"window", "scaling",
     "smooth: the picture filtered; sharp: square pixels, enlarged by a whole number when it fits",
     [](Settings& s, const std::string& v) {
         bool sharp = false;
         Reading reading = ReadChoice(v, "smooth", "sharp", sharp);
         if (reading.empty())
             s.scaling = sharp ? Scaling::Sharp : Scaling::Smooth;
         return reading;
     },
     [](const Settings& s) -> std::optional<std::string> {
         return s.scaling == Scaling::Sharp ? "sharp" : "smooth";
     }},
    {"sound", "music", "percent (0 to 100) of the volumes the game sets: music, then sound effects",
     [](Settings& s, const std::string& v) { return ReadNumber(v, 0, 100, s.musicVolume); },
     [](const Settings& s) { return Number(s.musicVolume); }},
    {"sound", "effects", nullptr,
     [](Settings& s, const std::string& v) { return ReadNumber(v, 0, 100, s.effectsVolume); },
     [](const Settings& s) { return Number(s.effectsVolume); }},
};

// One line's setting; empty when it was taken.
std::string ReadSetting(const std::string& section, const std::string& name,
                        const std::string& value, Settings& settings) {
    if (section == kKeysSection) {
        // A negative index means that no action has this name.
        const int action = KeyBindings::ActionIndex(name);
        std::string error;
        if (action < 0)
            return "no action is named \"" + name + "\"";
        return settings.keys.SetKeys(action, value, error) ? "" : error;
    }
    // Section and name must both match, so a width under [sound] is unknown although [window] has
    // one.
    for (const Field& field : kFields) {
        if (section == field.section && name == field.name) {
            const Reading reading = field.read(settings, value);
            // The name goes before the reason, as in "music needs a whole number from 0 to 100".
            return reading.empty() ? "" : name + " " + reading;
        }
    }
    return "no setting \"" + name + "\" in [" + section + "]";
}

bool KnownSection(const std::string& name) {
    if (name == kKeysSection)
        return true;
    for (const Field& field : kFields) {
        if (name == field.section)
            return true;
    }
    return false;
}

// The reason a line cannot be read, empty when it was.
std::string ReadLine(const std::string& line, std::string& section, Settings& settings) {
    // The line arrives trimmed, so an indented comment is recognised too. Testing for an empty
    // line first is what allows line[0], front and back below.
    if (line.empty() || line[0] == '#' || line[0] == ';')
        return {};
    // A line that passes has at least two characters, so size() - 2 cannot wrap around. "[ sound
    // ]" gives the section sound.
    if (line.front() == '[' && line.back() == ']') {
        section = Trimmed(line.substr(1, line.size() - 2));
        return KnownSection(section) ? "" : "no section [" + section + "]";
    }
    // The first = splits the line, so a value may itself contain one.
    const size_t equals = line.find('=');
    if (equals == std::string::npos)
        return "not a setting (name = value)";
    // Only before the first heading is section empty here, since an empty heading is refused as
    // unknown.
    if (section.empty())
        return "a setting before the first [section]";
    return ReadSetting(section, Trimmed(line.substr(0, equals)), Trimmed(line.substr(equals + 1)),
                       settings);
}

}  // namespace

std::string SettingsText(const Settings& settings) {
    std::ostringstream text;
    text << "# The Rozevurivi of Kobi: settings.\n"
            "# The game writes this file when it ends, keeping full screen or window\n"
            "# (Alt+Enter) and the window's size and place. Options on the command line\n"
            "# count for one run only. A file the game cannot read is set aside as\n"
            "# settings.ini.bad and the defaults are used.\n";
    std::string section;
    // Comments are written even where the value is left out. With default settings, [window]
    // explains its settings but holds only "scaling = smooth", while [sound] holds 100 for both
    // volumes.
    for (const Field& field : kFields) {
        if (section != field.section) {
            section = field.section;
            text << "\n[" << section << "]\n";
        }
        if (field.comment)
            text << "# " << field.comment << "\n";
        if (const std::optional<std::string> value = field.write(settings))
            text << field.name << " = " << *value << "\n";
    }
    text << "\n[" << kKeysSection << "]\n"
         << "# each action's keys, separated by commas, named as on a US keyboard:\n"
            "# Left, Up, A, W, Space, Escape, Return, Left Ctrl, Keypad 8, ...\n";
    const std::vector<KeyAction>& actions = KeyBindings::Actions();
    // An action without keys still gets its line, with nothing after the =, so the file lists
    // every action.
    for (size_t action = 0; action < actions.size(); ++action) {
        const std::string keys = settings.keys.KeysText(int(action));
        text << "# " << actions[action].meaning << "\n"
             << actions[action].name << " =" << (keys.empty() ? "" : " " + keys) << "\n";
    }
    return text.str();
}

bool ParseSettings(const std::string& text, Settings& settings, std::string& error) {
    // Work goes on in a copy, which replaces the caller's settings only after the last line was
    // accepted. Settings that the text does not mention keep the values passed in.
    Settings read = settings;
    std::istringstream lines(text);
    std::string section;
    int number = 0;
    for (std::string line; std::getline(lines, line);) {
        ++number;
        // getline leaves the carriage return of a CRLF line in place.
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        const std::string problem = ReadLine(Trimmed(line), section, read);
        if (!problem.empty()) {
            error = "line " + std::to_string(number) + ": " + problem;
            return false;
        }
    }
    settings = read;
    return true;
}

}  // namespace platform
