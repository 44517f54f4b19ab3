// Ogg Vorbis decoding, which each platform builds on a decoder library of its
// own: the core reads sounds through this and calls no library itself.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace platform {

class VorbisDecoder {
  public:
    virtual ~VorbisDecoder() = default;
    virtual int Rate() const = 0;
    virtual int Channels() const = 0;
    // The length in frames (samples per channel).
    virtual std::int64_t Frames() const = 0;
    // Up to count interleaved 16-bit samples, a whole number of frames; 0 at
    // the end, -1 where the file is damaged.
    virtual int Read(std::int16_t* samples, int count) = 0;
    // Back to the first sample; false when that fails.
    virtual bool Rewind() = 0;
};

// The decoder of the file at the native path, its rate and channels above 0;
// null when it is not an Ogg Vorbis file that can be decoded.
std::unique_ptr<VorbisDecoder> OpenVorbis(const std::string& nativePath);

}  // namespace platform
