#include "platform/RegularFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

namespace platform {

int OpenRegularFile(const std::string& path, int flags, mode_t mode) {
    const int fd = open(path.c_str(), flags | O_NONBLOCK | O_CLOEXEC, mode);
    if (fd < 0)
        return -1;
    struct stat info {};
    if (fstat(fd, &info) != 0 || !S_ISREG(info.st_mode) ||
        fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) & ~O_NONBLOCK) != 0) {
        close(fd);
        errno = EINVAL;
        return -1;
    }
    return fd;
}

bool IsReadableRegularFile(const std::string& path) {
    const int fd = OpenRegularFile(path, O_RDONLY | O_NOCTTY);
    if (fd >= 0)
        close(fd);
    return fd >= 0;
}

namespace {

// Appends bytes until the end of the file or until `out` holds limit bytes;
// false on a read error.
bool ReadUpTo(int fd, std::size_t limit, std::string& out) {
    char buffer[65536];
    while (out.size() < limit) {
        const ssize_t got = read(fd, buffer, std::min(sizeof buffer, limit - out.size()));
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            return false;
        if (got == 0)
            break;
        out.append(buffer, std::size_t(got));
    }
    return true;
}

}  // namespace
}  // namespace platform

bool ReadRegularFile(const std::string& path, std::size_t maxBytes, std::string& content) {
    const int fd = platform::OpenRegularFile(path, O_RDONLY | O_NOCTTY);
    if (fd < 0)
        return false;
    struct stat info {};
    std::string read;
    int error = 0;
    if (fstat(fd, &info) != 0) {
        error = errno;
    } else if (std::size_t(info.st_size) > maxBytes) {
        error = EFBIG;
    } else {
        // A file may hold more than it declares (one that grows while it is
        // read, or one of the kernel's own): one byte past the limit tells.
        read.reserve(std::size_t(info.st_size));
        if (!platform::ReadUpTo(fd, maxBytes + 1, read))
            error = errno;
        else if (read.size() > maxBytes)
            error = EFBIG;
    }
    close(fd);
    if (error != 0) {
        errno = error;
        return false;
    }
    content = std::move(read);
    return true;
}
