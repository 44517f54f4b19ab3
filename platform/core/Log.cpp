#include "platform/core/Log.h"

#include <fstream>
#include <vector>

namespace platform {
namespace {
std::ofstream logFile;
bool named = false;
std::vector<std::string> pending;  // lines written before the file was named
}  // namespace

void OpenLogFile(const std::string& path) {
    logFile.close();
    logFile.open(path, std::ios::out | std::ios::trunc);
    named = true;
    for (const std::string& line : pending)
        logFile << line << '\n';
    pending.clear();
    logFile.flush();
}

void CloseLogFile() {
    logFile.close();
    named = false;
}

void LogLine(const std::string& line) {
    if (!named) {
        pending.push_back(line);
        return;
    }
    logFile << line << '\n';
    logFile.flush();
}
}  // namespace platform
