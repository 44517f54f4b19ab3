/*
 * Gives tests scratch folders and a temporary change of working folder, both undone by
 * destructors, and reads files back. A WorkingFolder inside a TempFolder should be declared after
 * it, so that the old working folder returns before the removal.
 */
#include "tests/support/TempFolder.h"

#include <unistd.h>

#include <fstream>
#include <sstream>

#include "platform/Paths.h"

TempFolder::TempFolder() {
    // mkdtemp replaces the X's in place, so it needs a string it may change.
    std::string pattern = (std::filesystem::temp_directory_path() / "rozevurivi-XXXXXX").string();
    root = mkdtemp(pattern.data());
}

TempFolder::~TempFolder() {
    // With an error code remove_all reports failure without throwing a filesystem error out of the
    // destructor.
    std::error_code ignored;
    std::filesystem::remove_all(root, ignored);
}

std::filesystem::path TempFolder::Write(const std::string& relative,
                                        const std::string& content) const {
    const std::filesystem::path file = root / NativePath(relative);
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << content;
    return file;
}

std::string ReadFile(const std::filesystem::path& file) {
    std::stringstream bytes;
    bytes << std::ifstream(file, std::ios::binary).rdbuf();
    return bytes.str();
}

// A line feed at the very end adds no empty line.
std::vector<std::string> ReadLines(const std::filesystem::path& file) {
    std::vector<std::string> lines;
    std::ifstream in(file);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

WorkingFolder::WorkingFolder(const std::filesystem::path& folder)
    : previous(std::filesystem::current_path()) {
    std::filesystem::current_path(folder);
}

WorkingFolder::~WorkingFolder() {
    std::filesystem::current_path(previous);
}
