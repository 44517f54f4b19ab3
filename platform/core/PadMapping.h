// What game controllers do in the game, told as the engine keys and the
// pointer the game reads, so that the game needs nothing of its own for them.
// Any number of controllers play at once, each known by a number of its own.
//
//   left stick, d-pad left and right  walk (Left, Right)
//   d-pad up, A                       jump (Up)
//   right trigger, right shoulder     fire (the left mouse button)
//   Start                             Escape
//   B                                 Space
//   right stick, in play              the aiming cross, kAimDistance from the
//                                     point the game aims from, the way it points
//   either stick, elsewhere           moves the pointer at kPointerSpeed
#pragma once

#include <array>
#include <map>
#include <optional>
#include <vector>

#include "platform/PadControls.h"

namespace platform {

struct ScreenPoint {
    float x = 0, y = 0;
    bool operator==(const ScreenPoint&) const = default;
};

// The screen the pointer stays on: x from 0 to width - 1, y from 0 to height - 1.
struct ScreenSize {
    float width = 0, height = 0;
};

class PadMapping {
  public:
    // A stick nearer its centre than this rests (of 32767, on the stick's
    // circle); so does a trigger pulled less than kTriggerPulled.
    static constexpr double kDeadZone = 8000;
    static constexpr int kTriggerPulled = 8000;
    static constexpr float kAimDistance = 200;   // pixels
    static constexpr float kPointerSpeed = 600;  // pixels per second

    struct Pad {
        std::array<bool, kPadButtonCount> buttons{};
        std::array<int, kPadAxisCount> axes{};  // all 0 at rest
    };

    void SetButton(int pad, PadButton button, bool down);
    // Values outside the axis's range count as its ends.
    void SetAxis(int pad, PadAxis axis, int value);
    void Remove(int pad);
    // The pad's buttons and axes, all at rest for a pad never seen.
    Pad State(int pad) const;
    std::vector<int> Pads() const;

    // The engine keys the pads hold together, each once, in ascending order.
    std::vector<int> KeysHeld() const;
    // Where the right sticks held out put the aiming cross: kAimDistance from
    // origin the way they point, nearer where the screen's edge comes first.
    // Nothing while they rest, so that the cross stays where it was.
    std::optional<ScreenPoint> AimPoint(ScreenPoint origin, ScreenSize screen) const;
    // Where the sticks held out move the pointer in the given seconds, kept
    // on the screen; nothing while they rest.
    std::optional<ScreenPoint> PointerMoved(ScreenPoint from, float seconds,
                                            ScreenSize screen) const;

  private:
    std::map<int, Pad> pads;
};

}  // namespace platform
