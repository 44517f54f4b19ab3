// Numbers with a fraction as the replay scripts and recordings write them:
// the shortest text that reads back as the same float, in the C locale's
// form, and the strict reading of such a text.
#pragma once

#include <string>

namespace platform {

std::string DecimalText(float value);
// True when the whole text is one number ("12", "-0.5", "1e3"): no spaces,
// no sign "+", no hexadecimal.
bool ReadDecimal(const std::string& text, float& value);

}  // namespace platform
