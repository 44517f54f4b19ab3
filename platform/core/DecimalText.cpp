#include "platform/core/DecimalText.h"

#include <cctype>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace platform {

std::string DecimalText(float value) {
    char text[64];
    // Screen places and the like as plain decimals, with as few places after
    // the point as read back the same.
    if (std::fabs(value) < 1e9f) {
        for (int places = 0; places <= 9; ++places) {
            std::snprintf(text, sizeof text, "%.*f", places, double(value));
            if (std::strtof(text, nullptr) == value)
                return text;
        }
    }
    // Nine significant digits always read back as the same float.
    std::snprintf(text, sizeof text, "%.9g", double(value));
    return text;
}

bool ReadDecimal(const std::string& text, float& value) {
    if (text.empty() || std::isspace(static_cast<unsigned char>(text[0])) || text[0] == '+' ||
        text.find_first_of("xX") != std::string::npos) {
        return false;
    }
    char* end = nullptr;
    errno = 0;
    const float read = std::strtof(text.c_str(), &end);
    if (end != text.c_str() + text.size() || errno == ERANGE)
        return false;
    value = read;
    return true;
}

}  // namespace platform
