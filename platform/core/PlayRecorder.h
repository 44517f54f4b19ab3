// Writes what the player does as a replay script (platform/ReplayScript.h):
// the calendar's start first, then before each fixed step the events that
// came since the step before, under that step's frame. A step without events
// writes nothing. Controllers are numbered in the order they come, a number
// given again once its controller is gone.
#pragma once

#include <cstdint>
#include <cstdio>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/PadControls.h"
#include "platform/core/PadMapping.h"

namespace platform {

class PlayRecorder {
  public:
    // A recording into path, which is made or emptied; null, with the
    // reason, when it cannot be written.
    static std::unique_ptr<PlayRecorder> Open(const std::string& path, std::int64_t calendarStart,
                                              std::string& error);
    ~PlayRecorder();
    PlayRecorder(const PlayRecorder&) = delete;
    PlayRecorder& operator=(const PlayRecorder&) = delete;

    std::int64_t CalendarStart() const { return calendarStart; }

    void Key(int key, bool down);
    void Pointer(ScreenPoint at);
    void PadButton(int pad, PadButton button, bool down);
    // keysChanged: whether the value changed the engine keys held. Until it
    // did, the step reads only an axis's last value, which then replaces it.
    void PadAxis(int pad, PadAxis axis, int value, bool keysChanged);
    // The controller is gone; its number is free again.
    void ForgetPad(int pad);
    // The events so far come before the step of this frame.
    void Step(std::int64_t frame);
    // The window was closed before the step of this frame.
    void Closed(std::int64_t frame);
    // Writes the rest out and closes the file; false, with the reason, when
    // the file could not be written whole.
    bool Finish(std::string& error);

  private:
    PlayRecorder(std::FILE* output, std::int64_t start);
    int Slot(int pad);
    void Add(std::string line);

    std::FILE* file;
    std::int64_t calendarStart;
    std::vector<std::string> lines;  // of the coming step, without its frame
    std::optional<ScreenPoint> pointer;
    // The last line, while it is an axis's value that changed no key.
    std::optional<std::pair<int, platform::PadAxis>> replaceableAxis;
    std::map<int, int> slots;  // controller -> its number in the script
};

}  // namespace platform
