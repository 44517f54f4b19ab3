// The data folder a route is played in: a copy of the built one, since the
// program writes its log where it runs.
#pragma once

#include <filesystem>

void CopyPlayData(const std::filesystem::path& built, const std::filesystem::path& copy);
