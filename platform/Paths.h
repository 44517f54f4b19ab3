// The game writes its paths with "\" as the separator; this maps them to ours.
#pragma once

#include <string>
#include <string_view>

std::string NativePath(std::string_view path);
