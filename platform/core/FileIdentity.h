// Which file a name stands for, so that what was made from it before is known
// again, unless the file has changed since.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <tuple>

namespace platform {

struct FileIdentity {
    std::string path;  // native
    std::uintmax_t bytes = 0;
    std::int64_t modified = 0;  // the file's write time, in its clock's ticks

    bool operator==(const FileIdentity&) const = default;
    bool operator<(const FileIdentity& other) const {
        return std::tie(path, bytes, modified) < std::tie(other.path, other.bytes, other.modified);
    }
    // Null when the file cannot be found.
    static std::optional<FileIdentity> Of(const std::string& nativePath);
};

}  // namespace platform
