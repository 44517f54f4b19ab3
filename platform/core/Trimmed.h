#pragma once

#include <string>

namespace platform {
// The text without the spaces and tabs around it.
inline std::string Trimmed(const std::string& text) {
    const size_t first = text.find_first_not_of(" \t");
    const size_t last = text.find_last_not_of(" \t");
    return first == std::string::npos ? "" : text.substr(first, last - first + 1);
}
}  // namespace platform
