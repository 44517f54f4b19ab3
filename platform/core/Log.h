// The engine's log file. Lines written before the file is named are kept and
// written once it is.
#pragma once

#include <string>

namespace platform {
// Starts the log afresh at path. Only a regular file or a new one becomes the
// log: a link in its place is not followed and a FIFO or device is left alone.
// A log that cannot be opened is reported once on standard error and its lines
// are dropped; the game goes on. An empty path is a log kept nowhere.
void OpenLogFile(const std::string& path);
void CloseLogFile();
void LogLine(const std::string& line);
}  // namespace platform
