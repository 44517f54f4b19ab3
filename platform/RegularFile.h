// Reading data files that may be damaged or hostile. Only a regular file is
// read: a folder, a pipe or a device in a file's place counts as missing, and
// opening never waits for a pipe's writer.
#pragma once

#include <cstddef>
#include <string>

// The whole file, when it is a regular file of at most maxBytes that reads to
// its end without an error; a larger one is refused before it is read.
bool ReadRegularFile(const std::string& path, std::size_t maxBytes, std::string& content);
