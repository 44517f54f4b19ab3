// The engine's log file. Lines written before the file is named are kept and
// written once it is.
#pragma once

#include <string>

namespace platform {
void OpenLogFile(const std::string& path);
void CloseLogFile();
void LogLine(const std::string& line);
}  // namespace platform
