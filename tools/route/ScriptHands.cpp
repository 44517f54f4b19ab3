/*
 * Passes keys and pointer moves to the headless backend and writes each change as a script line
 * that starts with the number last given to BeginFrame, such as "12 down LEFT", so BeginFrame has
 * to come before a frame's input.
 */
#include "tools/route/ScriptHands.h"

#include "platform/headless.h"

namespace {

// The keys the hands use, by their names in a script.
const char* KeyName(int key) {
    switch (key) {
        case HGEK_LEFT:
            return "LEFT";
        case HGEK_RIGHT:
            return "RIGHT";
        case HGEK_UP:
            return "UP";
        case HGEK_LBUTTON:
            return "LBUTTON";
        default:
            return "?";
    }
}

}  // namespace

// Only a change is passed on and written, so callers may repeat the same state every frame.
void ScriptHands::Hold(int key, bool down) {
    if (Holds(key) == down)
        return;
    keys[key] = down;
    headless::SetKey(key, down);
    Write(std::string(down ? "down " : "up ") + KeyName(key));
}

void ScriptHands::Point(int screenX, int screenY) {
    if (screenX == pointerX && screenY == pointerY)
        return;
    pointerX = screenX;
    pointerY = screenY;
    headless::SetMouse(float(screenX), float(screenY));
    Write("mouse " + std::to_string(screenX) + " " + std::to_string(screenY));
}

void ScriptHands::ReleaseAll() {
    // Hold only overwrites entries that exist here, so the map does not grow under the loop.
    for (const auto& [key, down] : keys)
        Hold(key, false);
}

bool ScriptHands::Holds(int key) const {
    const auto found = keys.find(key);
    return found != keys.end() && found->second;
}

void ScriptHands::Write(const std::string& event) {
    script += std::to_string(frame) + " " + event + "\n";
}
