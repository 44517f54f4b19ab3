// Replay scripts: what the player does, frame by frame, one event per line;
// "#" starts a comment. The replay runner plays them without a display, the
// game shows them in its window (--play) and writes them (--record).
//   K down KEY | K up KEY | K tap KEY | K press KEY | K mouse X Y
//   K pad BUTTON down|up [N] | K axis AXIS VALUE [N] | K quit | calendar SECONDS
// KEY is LEFT RIGHT UP DOWN SPACE ESCAPE ENTER LBUTTON RBUTTON MBUTTON or a
// letter A to Z. The events of frame K apply before that frame's callbacks; a
// tap holds the key for frame K and lets it go at K + 1; a press puts it down
// and lets it go before frame K, as a press quicker than a frame. BUTTON and
// AXIS are named in PadControls.h; an axis keeps its VALUE (-32768 to 32767)
// until it changes; N tells controllers apart (0 when left out). The window
// is closed before frame K at a quit. The calendar clock, from which the
// monsters draw their chances, starts SECONDS after 1970-01-01 00:00:00 UTC.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/PadControls.h"

// Where the calendar clock of a script without a calendar line starts:
// 2024-01-01 00:00:00 UTC.
constexpr std::int64_t kScriptCalendarStart = 1704067200;

struct InputEvent {
    enum Kind { KeyDown, KeyUp, Mouse, PadDown, PadUp, Axis } kind;
    int key = 0;
    float x = 0, y = 0;
    int pad = 0;
    platform::PadButton button = platform::PadButton::A;
    platform::PadAxis axis = platform::PadAxis::LeftX;
    int value = 0;
};

struct Script {
    std::int64_t calendarStart = kScriptCalendarStart;
    std::map<int, std::vector<InputEvent>> eventsByFrame;
    std::optional<int> quitFrame;  // the first quit line's frame
};

// False with a message naming the line when a line is malformed.
bool ParseScript(const std::string& text, Script& script, std::string& error);

// The name of an engine key in scripts; empty for a key that has none.
std::string ScriptKeyName(int key);
