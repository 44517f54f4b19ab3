// Ogg Vorbis encoding that gives the same bytes on every run: the stream's
// serial number comes from the file's name, and the last page carries the
// exact sample count, so a decoded loop keeps its length.
#pragma once

#include <string>

#include "tools/soundgen/Signal.h"

namespace soundgen {

// Appends the whole Ogg Vorbis file to `bytes`; false if the encoder refuses
// the format.
bool EncodeOggVorbis(const Audio& audio, const std::string& name, std::string& bytes);

}  // namespace soundgen
