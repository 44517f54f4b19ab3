// Opening a file that must be a plain file: the log and the settings live in
// folders where a FIFO, a device or a link may stand in their place.
#pragma once

#include <sys/types.h>

#include <string>

namespace platform {
// open(2) with O_NONBLOCK and O_CLOEXEC added, so that a FIFO never blocks the
// call; the descriptor is kept only when it refers to a regular file, and is
// then switched back to blocking. -1 otherwise, with errno set (EINVAL for
// something other than a regular file).
int OpenRegularFile(const std::string& path, int flags, mode_t mode = 0644);
}  // namespace platform
