// Opening and reading files that may be damaged or hostile. Only a regular
// file is used: a folder, a pipe, a device or (where asked) a link in a file's
// place counts as missing, and opening never waits for a pipe's writer.
#pragma once

#include <sys/types.h>

#include <cstddef>
#include <string>

namespace platform {
// open(2) with O_NONBLOCK and O_CLOEXEC added, so that a FIFO never blocks the
// call; the descriptor is kept only when it refers to a regular file, and is
// then switched back to blocking. -1 otherwise, with errno set (EINVAL for
// something other than a regular file).
int OpenRegularFile(const std::string& path, int flags, mode_t mode = 0644);
// True when the path names a regular file (through links) that can be opened
// for reading.
bool IsReadableRegularFile(const std::string& path);
}  // namespace platform

// The whole file, when it is a regular file of at most maxBytes that reads to
// its end without an error; a larger one is refused before it is read. On
// failure errno tells why (EINVAL: not a regular file; EFBIG: too large).
bool ReadRegularFile(const std::string& path, std::size_t maxBytes, std::string& content);
