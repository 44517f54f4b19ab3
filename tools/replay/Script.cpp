/*
 * Turns the text of a replay script into input events grouped by frame. ParseScript cuts each line
 * at its comment and splits it into words; ParseLine checks them and adds the events, with
 * ParseKey and ParseNumber reading the operands. The first bad line stops the parse, and events
 * from the lines before it stay in the script.
 */
#include "tools/replay/Script.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <sstream>

#include "platform/hge.h"

namespace {

bool ParseKey(const std::string& name, int& key) {
    static const std::map<std::string, int> kNamed = {
        {"LEFT", HGEK_LEFT},      {"RIGHT", HGEK_RIGHT}, {"UP", HGEK_UP},
        {"DOWN", HGEK_DOWN},      {"SPACE", HGEK_SPACE}, {"ESCAPE", HGEK_ESCAPE},
        {"LBUTTON", HGEK_LBUTTON}};
    if (auto found = kNamed.find(name); found != kNamed.end()) {
        key = found->second;
        return true;
    }
    // The letter's own character code serves as the key code, so only capitals pass: "a" is
    // refused.
    if (name.size() == 1 && name[0] >= HGEK_A && name[0] <= HGEK_Z) {
        key = name[0];
        return true;
    }
    return false;
}

// The whole word must be the number: "12x" fails, and so does "7.5" when an int is wanted.
template <typename Number>
bool ParseNumber(const std::string& text, Number& value) {
    const char* end = text.data() + text.size();
    auto [stop, problem] = std::from_chars(text.data(), end, value);
    return problem == std::errc() && stop == end;
}

// Reads one line's tokens into events; returns the reason when it cannot.
std::string ParseLine(const std::vector<std::string>& words, Script& script) {
    int frame = 0;
    if (!ParseNumber(words[0], frame) || frame < 0)
        return "the frame must be a number >= 0";
    if (words.size() < 2)
        return "an event is missing after the frame";
    const std::string& verb = words[1];
    auto& events = script.eventsByFrame[frame];
    if (verb == "mouse") {
        InputEvent event{InputEvent::Mouse};
        // from_chars reads "inf" and "nan" as numbers, hence the finite check.
        if (words.size() != 4 || !ParseNumber(words[2], event.x) ||
            !ParseNumber(words[3], event.y) || !std::isfinite(event.x) || !std::isfinite(event.y)) {
            return "mouse takes two finite numbers, X and Y";
        }
        events.push_back(event);
        return "";
    }
    if (verb != "down" && verb != "up" && verb != "tap" && verb != "press") {
        return "unknown event '" + verb + "' (down, up, tap, press or mouse)";
    }
    int key = 0;
    if (words.size() != 3 || !ParseKey(words[2], key)) {
        return verb + " takes one key: LEFT RIGHT UP DOWN SPACE ESCAPE LBUTTON or A to Z";
    }
    // frame + 1 below would overflow an int.
    if (verb == "tap" && frame == std::numeric_limits<int>::max())
        return "a tap lets go at the next frame, and there is none after this one";
    if (verb == "up") {
        events.push_back({InputEvent::KeyUp, key});
    } else {
        events.push_back({InputEvent::KeyDown, key});
    }
    // Events within a frame keep the order in which the lines were read: a "6 down A" written
    // after "5 tap A" lands behind the release, one written before it lands ahead.
    if (verb == "tap")
        script.eventsByFrame[frame + 1].push_back({InputEvent::KeyUp, key});
    if (verb == "press")
        events.push_back({InputEvent::KeyUp, key});
    return "";
}

}  // namespace

bool ParseScript(const std::string& text, Script& script, std::string& error) {
    std::istringstream lines(text);
    std::string line;
    // Blank and comment lines are counted too, so the number in the message matches the script's
    // text.
    for (int number = 1; std::getline(lines, line); ++number) {
        const std::string content = line.substr(0, line.find('#'));
        std::istringstream tokens(content);
        std::vector<std::string> words;
        for (std::string word; tokens >> word;)
            words.push_back(word);
        if (words.empty())
            continue;
        if (const std::string reason = ParseLine(words, script); !reason.empty()) {
            error = "script line " + std::to_string(number) + ": " + reason + ": " + line;
            return false;
        }
    }
    return true;
}
