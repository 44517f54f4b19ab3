/*
 * Turns each backslash of a path into a slash.
 */
#include "platform/Paths.h"

#include <algorithm>

std::string NativePath(std::string_view path) {
    std::string native(path);
    std::replace(native.begin(), native.end(), '\\', '/');
    return native;
}
