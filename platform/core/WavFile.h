// Reading WAV files: RIFF/WAVE holding PCM samples of 8, 16, 24 or 32 bits or
// 32-bit floats, in the plain or the extensible format header, any chunks
// beside "fmt " and "data" skipped. A data chunk cut short keeps the whole
// frames it still holds; anything else malformed is refused, and nothing is
// read beyond the bytes given.
#pragma once

#include <string_view>

#include "platform/SoundFile.h"

namespace platform {
// The file's bytes decoded into 16-bit samples; false when they are not a WAV
// file of that kind.
bool DecodeWav(std::string_view bytes, DecodedSound& sound);
}  // namespace platform
