// Data files damaged the ways a disk, a careless copy or a hostile user damage
// them, for tests of what the game makes of each.
#pragma once

#include <filesystem>
#include <ostream>
#include <string>

enum class Damage {
    Removed,
    Empty,
    CutShort,    // the first half of its bytes
    Garbage,     // as many bytes, all noise
    Folder,      // a folder of that name
    Unreadable,  // it opens, but every read fails
    Pipe,        // a named pipe nobody writes to
    Device,      // a link to a device that never ends
};

// Every damage a data file may suffer.
inline constexpr Damage kFileDamages[] = {Damage::Removed, Damage::Empty,  Damage::CutShort,
                                          Damage::Garbage, Damage::Folder, Damage::Unreadable,
                                          Damage::Pipe,    Damage::Device};

std::string DamageName(Damage damage);
inline std::ostream& operator<<(std::ostream& out, Damage damage) {
    return out << DamageName(damage);
}

// Puts the damaged form in the place of the file (or of the link to it).
void DamageFile(const std::filesystem::path& file, Damage damage);
