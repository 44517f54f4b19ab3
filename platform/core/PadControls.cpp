/*
 * Converts pad buttons and axes to their names and back. Both ways use the same table, in which a
 * control's number is its index, so a control added to an enumeration needs its name at the same
 * place here.
 */
#include "platform/PadControls.h"

#include <array>
#include <cstddef>

namespace platform {
namespace {

// In the order of the enumerations.
const std::array<const char*, kPadButtonCount> kButtonNames = {
    "A",    "B",      "X",      "Y",      "START", "BACK", "LEFTSHOULDER", "RIGHTSHOULDER",
    "DPUP", "DPDOWN", "DPLEFT", "DPRIGHT"};
const std::array<const char*, kPadAxisCount> kAxisNames = {"LEFTX",  "LEFTY",       "RIGHTX",
                                                           "RIGHTY", "TRIGGERLEFT", "TRIGGERRIGHT"};

// The match is exact, so "start" does not find "START"; an unknown name gives nullopt.
template <typename Control, std::size_t count>
std::optional<Control> Named(const std::array<const char*, count>& names, const std::string& name) {
    for (std::size_t index = 0; index < count; ++index) {
        if (name == names[index])
            return static_cast<Control>(index);
    }
    return std::nullopt;
}

}  // namespace

// The table is indexed unchecked, so button must be one of the enumeration's real buttons.
const char* NameOf(PadButton button) {
    return kButtonNames[static_cast<std::size_t>(button)];
}

const char* NameOf(PadAxis axis) {
    return kAxisNames[static_cast<std::size_t>(axis)];
}

std::optional<PadButton> PadButtonNamed(const std::string& name) {
    return Named<PadButton>(kButtonNames, name);
}

std::optional<PadAxis> PadAxisNamed(const std::string& name) {
    return Named<PadAxis>(kAxisNames, name);
}

}  // namespace platform
