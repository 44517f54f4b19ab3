#include "platform/RegularFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

namespace {

// Without O_NONBLOCK opening a pipe would wait for a writer; it is refused
// right after the open, as anything else that is not a regular file.
class RegularFile {
  public:
    explicit RegularFile(const std::string& path)
        : descriptor(open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC)) {
        if (descriptor >= 0 && (fstat(descriptor, &info) != 0 || !S_ISREG(info.st_mode))) {
            close(descriptor);
            descriptor = -1;
        }
    }
    ~RegularFile() {
        if (descriptor >= 0)
            close(descriptor);
    }
    RegularFile(const RegularFile&) = delete;
    RegularFile& operator=(const RegularFile&) = delete;

    bool IsOpen() const { return descriptor >= 0; }
    std::size_t DeclaredSize() const { return std::size_t(info.st_size); }

    // Appends bytes until the end of the file or until `out` holds limit
    // bytes; false on a read error.
    bool ReadUpTo(std::size_t limit, std::string& out) const {
        char buffer[65536];
        while (out.size() < limit) {
            const ssize_t got =
                read(descriptor, buffer, std::min(sizeof buffer, limit - out.size()));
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

  private:
    int descriptor;
    struct stat info {};
};

}  // namespace

bool ReadRegularFile(const std::string& path, std::size_t maxBytes, std::string& content) {
    const RegularFile file(path);
    if (!file.IsOpen() || file.DeclaredSize() > maxBytes)
        return false;
    // A file may hold more than it declares (one that grows while it is read,
    // or one of the kernel's own): one byte past the limit tells.
    std::string read;
    read.reserve(file.DeclaredSize());
    if (!file.ReadUpTo(maxBytes + 1, read) || read.size() > maxBytes)
        return false;
    content = std::move(read);
    return true;
}
