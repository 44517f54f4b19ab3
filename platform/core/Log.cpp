/*
 * Holds lines in memory until OpenLogFile names a file, then writes them out and sends later ones
 * straight to it. named and logFile together give the state: while not named, lines wait; named
 * without a file, they are dropped. CloseLogFile goes back to waiting.
 */
#include "platform/core/Log.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <deque>

#include "platform/RegularFile.h"

namespace platform {
namespace {
std::FILE* logFile = nullptr;
bool named = false;
// Lines written before the file was named wait for it; a run that never names
// one keeps only the latest.
constexpr size_t kMostPendingLines = 512;
std::deque<std::string> pending;

const char* WhyNotOpened(int error) {
    // With O_NOFOLLOW, opening a symbolic link fails with ELOOP.
    if (error == ELOOP)
        return "a symbolic link stands in its place";
    if (error == EINVAL || error == ENXIO)
        return "something other than a regular file stands in its place";
    return std::strerror(error);
}

std::FILE* OpenFresh(const std::string& path) {
    if (path.empty()) {
        std::fputs("No folder for the log (no home folder): the game goes on without it\n", stderr);
        return nullptr;
    }
    // O_TRUNC is left out so that a file is emptied only after OpenRegularFile has accepted it.
    const int fd = OpenRegularFile(path, O_WRONLY | O_CREAT | O_NOFOLLOW);
    std::FILE* file = fd >= 0 && ftruncate(fd, 0) == 0 ? fdopen(fd, "w") : nullptr;
    if (!file) {
        // Saved first, as close and fprintf may change errno.
        const int error = errno;
        if (fd >= 0)
            close(fd);
        std::fprintf(stderr, "Can't write the log %s (%s): the game goes on without it\n",
                     path.c_str(), WhyNotOpened(error));
    }
    return file;
}

void Write(const std::string& line) {
    if (!logFile)
        return;
    std::fputs(line.c_str(), logFile);
    std::fputc('\n', logFile);
}
}  // namespace

void OpenLogFile(const std::string& path) {
    CloseLogFile();
    logFile = OpenFresh(path);
    // Set even when opening failed, so that later lines are dropped instead of piling up in
    // pending.
    named = true;
    for (const std::string& line : pending)
        Write(line);
    pending.clear();
    if (logFile)
        std::fflush(logFile);
}

void CloseLogFile() {
    if (logFile)
        std::fclose(logFile);
    logFile = nullptr;
    named = false;
}

void LogLine(const std::string& line) {
    if (!named) {
        if (pending.size() == kMostPendingLines)
            pending.pop_front();
        pending.push_back(line);
        return;
    }
    Write(line);
    // Flushing after each line keeps what was logged if the process crashes.
    if (logFile)
        std::fflush(logFile);
}
}  // namespace platform
