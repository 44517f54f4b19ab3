#include "platform/core/UserFolders.h"

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>

namespace platform {
namespace {
constexpr const char* kGameFolder = "rozevurivi";

std::filesystem::path HomeFolder() {
    if (const char* home = std::getenv("HOME"); home && *home == '/')
        return home;
    const passwd* user = getpwuid(getuid());
    return user && user->pw_dir && *user->pw_dir == '/' ? user->pw_dir : "";
}
}  // namespace

std::filesystem::path XdgFolder(const char* variable, const char* belowHome) {
    // Relative values are to be ignored, as the base directory rules say.
    if (const char* base = std::getenv(variable); base && *base == '/')
        return std::filesystem::path(base) / kGameFolder;
    const std::filesystem::path home = HomeFolder();
    return home.empty() ? home : home / belowHome / kGameFolder;
}

bool MakePrivateFolder(const std::filesystem::path& folder) {
    std::filesystem::path built;
    for (const std::filesystem::path& part : folder) {
        built /= part;
        mkdir(built.c_str(), 0700);  // an existing one is left as it is
    }
    std::error_code error;
    return std::filesystem::is_directory(folder, error);
}
}  // namespace platform
