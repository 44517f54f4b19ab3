// The buttons and axes of a game controller that the game knows, laid out as
// on an Xbox controller (A at the bottom, B on the right), and their names in
// replay scripts.
#pragma once

#include <optional>
#include <string>

namespace platform {

enum class PadButton {
    A,
    B,
    X,
    Y,
    Start,
    Back,
    LeftShoulder,
    RightShoulder,
    DpadUp,
    DpadDown,
    DpadLeft,
    DpadRight,
};
inline constexpr int kPadButtonCount = 12;

// Sticks run from -32768 to 32767, x to the right and y downwards; triggers
// from 0 (let go) to 32767 (pulled fully).
enum class PadAxis { LeftX, LeftY, RightX, RightY, TriggerLeft, TriggerRight };
inline constexpr int kPadAxisCount = 6;
inline constexpr int kAxisLowest = -32768;
inline constexpr int kAxisHighest = 32767;

// A B X Y START BACK LEFTSHOULDER RIGHTSHOULDER DPUP DPDOWN DPLEFT DPRIGHT
const char* NameOf(PadButton button);
// LEFTX LEFTY RIGHTX RIGHTY TRIGGERLEFT TRIGGERRIGHT
const char* NameOf(PadAxis axis);
std::optional<PadButton> PadButtonNamed(const std::string& name);
std::optional<PadAxis> PadAxisNamed(const std::string& name);

}  // namespace platform
