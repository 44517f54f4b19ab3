/*
 * Copies a folder with everything below it, overwriting files already there and throwing on
 * failure.
 */
#include "tools/route/PlayData.h"

void CopyPlayData(const std::filesystem::path& built, const std::filesystem::path& copy) {
    namespace fs = std::filesystem;
    fs::copy(built, copy, fs::copy_options::recursive | fs::copy_options::overwrite_existing);
}
