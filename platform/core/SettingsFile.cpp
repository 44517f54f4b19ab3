/*
 * Loads the settings from disk and saves them so that a failure part way leaves the old file
 * standing. LoadSettings reads the file and parses it; if either step fails it returns the
 * defaults and tries to move the file out of the way under another name. SaveSettings writes a
 * temporary file first and then renames it over the real one.
 */
#include "platform/core/SettingsFile.h"

#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "platform/RegularFile.h"
#include "platform/core/Log.h"
#include "platform/core/UserFolders.h"

namespace platform {
namespace {

// Far beyond any settings file the game writes; a larger one is not settings.
constexpr size_t kLargestFile = 64 * 1024;

// Reads the whole file into text; the reason it could not, or empty.
std::string ReadWhole(const std::filesystem::path& file, std::string& text) {
    if (ReadRegularFile(file, kLargestFile, text))
        return "";
    // ReadRegularFile reports through errno: EINVAL for something other than a regular file, EFBIG
    // for one above the limit.
    if (errno == EINVAL)
        return "not a regular file";
    if (errno == EFBIG)
        return "larger than " + std::to_string(kLargestFile / 1024) + " KiB";
    return std::strerror(errno);
}

// The rename replaces an earlier .bad file. When it fails, the unusable file still stands at its
// path, and replaceable tells the caller so.
void SetAside(const std::filesystem::path& file, const std::string& problem,
              LoadedSettings& loaded) {
    const std::string aside = file.string() + ".bad";
    const std::string start = "The settings file " + file.string() + " can't be used (" + problem;
    if (std::rename(file.c_str(), aside.c_str()) == 0) {
        LogLine(start + "): the defaults this time; the file is kept as " + aside);
        return;
    }
    LogLine(start + ") nor moved aside (" + std::strerror(errno) +
            "): the defaults this time; the file is left as it is");
    loaded.replaceable = false;
}

}  // namespace

LoadedSettings LoadSettings(const std::filesystem::path& file) {
    LoadedSettings loaded;
    std::error_code error;
    // symlink_status does not follow links, so a link to nowhere counts as a file that exists and
    // is then set aside as unreadable.
    if (!std::filesystem::exists(std::filesystem::symlink_status(file, error))) {
        LogLine("No settings file yet at " + file.string() + ": the defaults");
        return loaded;
    }
    std::string problem = ReadWhole(file, loaded.text);
    if (problem.empty())
        ParseSettings(loaded.text, loaded.settings, problem);  // the defaults stay on failure
    if (!problem.empty()) {
        // The text is kept only when the settings came from it.
        loaded.text.clear();
        SetAside(file, problem, loaded);
        return loaded;
    }
    LogLine("Settings read from " + file.string());
    return loaded;
}

bool SaveSettings(const std::filesystem::path& file, const Settings& settings, std::string& error) {
    if (!MakePrivateFolder(file.parent_path())) {
        error = "can't create the folder " + file.parent_path().string();
        return false;
    }
    // The temporary file lies in the same folder, so the rename stays within one file system.
    // mkstemp replaces the six X in place, which is why the string must be writable.
    std::string temporary = file.string() + ".XXXXXX";
    const int fd = mkstemp(temporary.data());
    if (fd < 0) {
        error = std::string("can't write in ") + file.parent_path().string() + " (" +
                std::strerror(errno) + ")";
        return false;
    }
    const std::string text = SettingsText(settings);
    // A write that stores only part of the text counts as a failure; fsync brings the data to disk
    // before the rename makes it the settings file.
    const bool written =
        write(fd, text.data(), text.size()) == ssize_t(text.size()) && fsync(fd) == 0;
    // Kept because close may change errno.
    const int writeError = errno;
    close(fd);
    // After a failed write the rename is not tried, so the existing file stays untouched.
    if (!written || std::rename(temporary.c_str(), file.c_str()) != 0) {
        error = "can't write " + file.string() + " (" +
                std::strerror(written ? errno : writeError) + ")";
        // Comes after the message, since unlink may change the errno that it reports.
        unlink(temporary.c_str());
        return false;
    }
    return true;
}

}  // namespace platform
