// The data folder a route is played in: a copy of the built one, since the
// program writes its log where it runs. The intro's first two pictures are not
// built yet and the program cannot start without them; while they are
// missing, the copy gets plain black stand-ins, which play never shows.
#pragma once

#include <filesystem>

void CopyPlayData(const std::filesystem::path& built, const std::filesystem::path& copy);
