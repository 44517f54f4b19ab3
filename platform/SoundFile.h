// Reading Ogg Vorbis (".ogg") and WAV (".wav") files into 16-bit samples.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct DecodedSound {
    int rate = 0;  // samples per second and channel
    int channels = 0;
    std::vector<std::int16_t> samples;  // interleaved

    double Seconds() const {
        return rate > 0 && channels > 0 ? double(samples.size()) / channels / rate : 0.0;
    }
};

// Paths may use "\" as the separator. Returns false when the file is missing or
// cannot be decoded.
bool DecodeSoundFile(const std::string& path, DecodedSound& sound);
// The length in seconds, read without decoding where the format allows.
bool ReadSoundLength(const std::string& path, double& seconds);
