/*
 * Takes a file's path, size and last write time as its identity, using the calls that report
 * errors by code, so a missing file gives nullopt, not an exception.
 */
#include "platform/core/FileIdentity.h"

#include <filesystem>

namespace platform {

std::optional<FileIdentity> FileIdentity::Of(const std::string& nativePath) {
    std::error_code failure;
    const std::uintmax_t bytes = std::filesystem::file_size(nativePath, failure);
    if (failure)
        return std::nullopt;
    const auto modified = std::filesystem::last_write_time(nativePath, failure);
    if (failure)
        return std::nullopt;
    return FileIdentity{nativePath, bytes, std::int64_t(modified.time_since_epoch().count())};
}

}  // namespace platform
