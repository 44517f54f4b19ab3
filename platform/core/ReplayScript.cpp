/*
 * Turns the text of a replay script into events filed under their frames, and a key's code back
 * into the word a script uses for it. ParseScript cuts the text into lines and words, ParseLine
 * picks a parser by the leading words, and that parser checks its arguments before it adds an
 * event. Each parser returns an empty string for success or the reason for refusing, which
 * ParseScript joins to the line's number and text. The first refused line ends the reading.
 */
#include "platform/ReplayScript.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <sstream>
#include <utility>

#include "platform/core/DecimalText.h"
#include "platform/hge.h"

namespace {

// Read in both directions, by name in ParseKey and by code in ScriptKeyName; a key added here
// belongs in kKeyList too, which the error message quotes.
const std::pair<const char*, int> kNamedKeys[] = {
    {"LEFT", HGEK_LEFT},       {"RIGHT", HGEK_RIGHT},     {"UP", HGEK_UP},
    {"DOWN", HGEK_DOWN},       {"SPACE", HGEK_SPACE},     {"ESCAPE", HGEK_ESCAPE},
    {"ENTER", HGEK_ENTER},     {"LBUTTON", HGEK_LBUTTON}, {"RBUTTON", HGEK_RBUTTON},
    {"MBUTTON", HGEK_MBUTTON},
};
const char* const kKeyList =
    "LEFT RIGHT UP DOWN SPACE ESCAPE ENTER LBUTTON RBUTTON MBUTTON or A to Z";

bool ParseKey(const std::string& name, int& key) {
    for (const auto& [named, code] : kNamedKeys) {
        if (name == named) {
            key = code;
            return true;
        }
    }
    // A letter's key code is its own capital character, so "A" gives 'A'; small letters are
    // refused.
    if (name.size() == 1 && name[0] >= HGEK_A && name[0] <= HGEK_Z) {
        key = name[0];
        return true;
    }
    return false;
}

// The number must fill the whole word: "12x" stops before the end and fails, as does a number too
// large for the type. value may have been written even then.
template <typename Whole>
bool ParseNumber(const std::string& text, Whole& value) {
    const char* end = text.data() + text.size();
    auto [stop, problem] = std::from_chars(text.data(), end, value);
    return problem == std::errc() && stop == end;
}

bool ParseNumber(const std::string& text, float& value) {
    return platform::ReadDecimal(text, value);
}

using Words = std::vector<std::string>;

// The controller's number, the word after `at` when there is one.
bool ParsePadNumber(const Words& words, std::size_t at, int& pad) {
    // Without the word, pad keeps the number the event started with.
    if (words.size() == at)
        return true;
    return words.size() == at + 1 && ParseNumber(words[at], pad) && pad >= 0;
}

std::string ParseMouse(const Words& words, std::vector<InputEvent>& events) {
    InputEvent event{InputEvent::Mouse};
    if (words.size() != 4 || !ParseNumber(words[2], event.x) || !ParseNumber(words[3], event.y) ||
        !std::isfinite(event.x) || !std::isfinite(event.y)) {
        return "mouse takes two finite numbers, X and Y";
    }
    events.push_back(event);
    return "";
}

std::string ParsePad(const Words& words, std::vector<InputEvent>& events) {
    InputEvent event{InputEvent::PadDown};
    const std::optional<platform::PadButton> button =
        words.size() >= 3 ? platform::PadButtonNamed(words[2]) : std::nullopt;
    // The length is tested before words[3] is read, so a short line is refused without reaching
    // past its end.
    if (!button || words.size() < 4 || (words[3] != "down" && words[3] != "up") ||
        !ParsePadNumber(words, 4, event.pad)) {
        return "pad takes a button (A B X Y START BACK LEFTSHOULDER RIGHTSHOULDER DPUP DPDOWN "
               "DPLEFT DPRIGHT), down or up, and a controller's number >= 0 if need be";
    }
    event.button = *button;
    if (words[3] == "up")
        event.kind = InputEvent::PadUp;
    events.push_back(event);
    return "";
}

std::string ParseAxis(const Words& words, std::vector<InputEvent>& events) {
    InputEvent event{InputEvent::Axis};
    const std::optional<platform::PadAxis> axis =
        words.size() >= 3 ? platform::PadAxisNamed(words[2]) : std::nullopt;
    // The number is read first and then held to the axis's range, so a value beyond it is refused,
    // not clipped.
    if (!axis || words.size() < 4 || !ParseNumber(words[3], event.value) ||
        event.value < platform::kAxisLowest || event.value > platform::kAxisHighest ||
        !ParsePadNumber(words, 4, event.pad)) {
        return "axis takes an axis (LEFTX LEFTY RIGHTX RIGHTY TRIGGERLEFT TRIGGERRIGHT), a value "
               "from -32768 to 32767, and a controller's number >= 0 if need be";
    }
    event.axis = *axis;
    events.push_back(event);
    return "";
}

// "10 tap A" files a KeyDown under frame 10 and a KeyUp under 11; "10 press A" files both under
// 10, down first.
std::string ParseKeyEvent(const Words& words, int frame, Script& script) {
    const std::string& verb = words[1];
    int key = 0;
    if (words.size() != 3 || !ParseKey(words[2], key))
        return verb + " takes one key: " + kKeyList;
    // Checked before anything is added, since frame + 1 would overflow.
    if (verb == "tap" && frame == std::numeric_limits<int>::max())
        return "a tap lets go at the next frame, and there is none after this one";
    auto& events = script.eventsByFrame[frame];
    events.push_back({verb == "up" ? InputEvent::KeyUp : InputEvent::KeyDown, key});
    if (verb == "tap")
        script.eventsByFrame[frame + 1].push_back({InputEvent::KeyUp, key});
    if (verb == "press")
        events.push_back({InputEvent::KeyUp, key});
    return "";
}

std::string ParseCalendar(const Words& words, Script& script, bool& calendarSeen) {
    std::int64_t seconds = 0;
    if (words.size() != 2 || !ParseNumber(words[1], seconds) || seconds < 0)
        return "calendar takes whole seconds since 1970, >= 0";
    if (calendarSeen)
        return "the calendar is set once";
    calendarSeen = true;
    script.calendarStart = seconds;
    return "";
}

// Reads one line's words into events; returns the reason when it cannot.
std::string ParseLine(const Words& words, Script& script, bool& calendarSeen) {
    if (words[0] == "calendar")
        return ParseCalendar(words, script, calendarSeen);
    int frame = 0;
    if (!ParseNumber(words[0], frame) || frame < 0)
        return "the frame must be a number >= 0";
    if (words.size() < 2)
        return "an event is missing after the frame";
    const std::string& verb = words[1];
    if (verb == "mouse")
        return ParseMouse(words, script.eventsByFrame[frame]);
    if (verb == "pad")
        return ParsePad(words, script.eventsByFrame[frame]);
    if (verb == "axis")
        return ParseAxis(words, script.eventsByFrame[frame]);
    if (verb == "quit") {
        if (words.size() != 2)
            return "quit takes nothing more";
        // The earliest quit wins whatever the order of the lines: 50, then 30, then 40 leaves 30.
        script.quitFrame = std::min(frame, script.quitFrame.value_or(frame));
        return "";
    }
    if (verb == "down" || verb == "up" || verb == "tap" || verb == "press")
        return ParseKeyEvent(words, frame, script);
    return "unknown event '" + verb + "' (down, up, tap, press, mouse, pad, axis or quit)";
}

}  // namespace

// Adds to what script already holds, and a failure leaves the events of earlier lines in it. Lines
// may name frames in any order; events of one frame keep the order in which they were added.
bool ParseScript(const std::string& text, Script& script, std::string& error) {
    std::istringstream lines(text);
    std::string line;
    bool calendarSeen = false;
    for (int number = 1; std::getline(lines, line); ++number) {
        const std::string content = line.substr(0, line.find('#'));
        std::istringstream tokens(content);
        Words words;
        // Splitting at white space also drops the carriage return of a Windows line ending.
        for (std::string word; tokens >> word;)
            words.push_back(word);
        // ParseLine reads words[0] unchecked, so blank and comment lines must stop here; they
        // still count in number.
        if (words.empty())
            continue;
        if (const std::string reason = ParseLine(words, script, calendarSeen); !reason.empty()) {
            error = "script line " + std::to_string(number) + ": " + reason + ": " + line;
            return false;
        }
    }
    return true;
}

// An empty result means that scripts have no word for the key.
std::string ScriptKeyName(int key) {
    for (const auto& [named, code] : kNamedKeys) {
        if (key == code)
            return named;
    }
    if (key >= HGEK_A && key <= HGEK_Z)
        return std::string(1, char(key));
    return "";
}
