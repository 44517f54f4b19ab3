/*
 * Puts a damaged form of a file at the file's own path. DamageFile reads the old content, removes
 * the entry and then builds the chosen form, so the forms made from the old content can still use
 * it. DamageName gives each form a short name for test output.
 */
#include "tests/support/DamagedFile.h"

#include <sys/stat.h>

#include <fstream>
#include <random>
#include <sstream>

namespace {

std::string ContentOf(const std::filesystem::path& file) {
    std::stringstream content;
    content << std::ifstream(file, std::ios::binary).rdbuf();
    return content.str();
}

// Seeding with the length makes the noise repeatable: the same length gives the same bytes in
// every run.
std::string Noise(size_t length) {
    std::minstd_rand random(length);
    std::string noise(length, '\0');
    for (char& c : noise)
        c = char(random());
    return noise;
}

void Write(const std::filesystem::path& file, const std::string& content) {
    std::ofstream(file, std::ios::binary) << content;
}

}  // namespace

std::string DamageName(Damage damage) {
    switch (damage) {
        case Damage::Removed:
            return "removed";
        case Damage::Empty:
            return "empty";
        case Damage::CutShort:
            return "cut_short";
        case Damage::Garbage:
            return "garbage";
        case Damage::Folder:
            return "folder";
        case Damage::Unreadable:
            return "unreadable";
        case Damage::Pipe:
            return "pipe";
        case Damage::Device:
            return "device";
    }
    return "unknown";
}

void DamageFile(const std::filesystem::path& file, Damage damage) {
    // Order matters here. The content is read through a link if there is one, but remove takes
    // away only the link; writing without removing it first would damage the link's target
    // instead.
    const std::string content = ContentOf(file);
    std::filesystem::remove(file);
    switch (damage) {
        case Damage::Removed:
            break;
        case Damage::Empty:
            Write(file, "");
            break;
        case Damage::CutShort:
            Write(file, content.substr(0, content.size() / 2));
            break;
        case Damage::Garbage:
            // At least 64 bytes, so that an empty or tiny file becomes noise too: 10 bytes turn
            // into 64, 1000 stay 1000.
            Write(file, Noise(std::max<size_t>(content.size(), 64)));
            break;
        case Damage::Folder:
            std::filesystem::create_directory(file);
            break;
        case Damage::Unreadable:
            // Reading this process's memory from address 0 fails for anyone;
            // taking away the read permission would not stop root.
            std::filesystem::create_symlink("/proc/self/mem", file);
            break;
        case Damage::Pipe:
            // Opening a named pipe for reading normally blocks until a writer opens it, so a
            // careless reader would hang.
            mkfifo(file.c_str(), 0600);
            break;
        case Damage::Device:
            std::filesystem::create_symlink("/dev/zero", file);
            break;
    }
}
