// Writing finished sounds: 16-bit PCM WAV, or Ogg Vorbis. Both come out the
// same, byte for byte, for the same samples.
#pragma once

#include <string>

#include "tools/soundgen/Signal.h"

namespace soundgen {

// The format follows the name: ".ogg" is Ogg Vorbis, anything else WAV.
// Returns false, having said why on stderr, when the file cannot be written.
bool WriteSoundFile(const std::string& path, const Audio& audio);

}  // namespace soundgen
