// Replay scripts: one input event per line, "#" starts a comment.
//   K down KEY | K up KEY | K tap KEY | K press KEY | K mouse X Y
// KEY is LEFT RIGHT UP DOWN SPACE ESCAPE LBUTTON or a letter A to Z. The events
// of frame K apply before that frame's callbacks; a tap holds the key for
// frame K and lets it go at K + 1; a press puts it down and lets it go before
// frame K, as a press quicker than a frame.
#pragma once

#include <map>
#include <string>
#include <vector>

struct InputEvent {
    enum Kind { KeyDown, KeyUp, Mouse } kind;
    int key = 0;
    float x = 0, y = 0;
};

struct Script {
    std::map<int, std::vector<InputEvent>> eventsByFrame;
};

// False with a message naming the line when a line is malformed.
bool ParseScript(const std::string& text, Script& script, std::string& error);
