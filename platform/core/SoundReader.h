// A sound file read from its start a piece at a time, as 16-bit samples at the
// file's own rate and channels: Ogg Vorbis is decoded as it is read; a WAV
// file, short as the game's are, is held whole.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/SoundFile.h"
#include "platform/core/VorbisDecoder.h"

namespace platform {

class SoundReader {
  public:
    SoundReader();
    ~SoundReader();
    SoundReader(const SoundReader&) = delete;
    SoundReader& operator=(const SoundReader&) = delete;

    // Paths may use "\" as the separator. False when the file is missing or
    // is neither Ogg Vorbis nor WAV.
    bool Open(const std::string& path);
    // Up to count interleaved samples, a whole number of frames; 0 at the
    // end, -1 where the file is damaged.
    int Read(std::int16_t* samples, int count);
    // Back to the first sample; false when that fails.
    bool Rewind();
    int Rate() const { return rate; }
    int Channels() const { return channels; }
    // The length in frames (samples per channel).
    std::int64_t Frames() const;

  private:
    void Close();

    std::unique_ptr<VorbisDecoder> ogg;
    DecodedSound wav;
    std::size_t wavPosition = 0;
    int rate = 0;
    int channels = 0;
};

}  // namespace platform
