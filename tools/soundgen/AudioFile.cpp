/*
 * Turns samples into a complete file image in memory, then puts it on disk in one write.
 * WriteSoundFile picks the format from the name, and the WAV side builds its header and samples
 * through PutLittleEndian. Encoding finishes before the output stream is opened.
 */
#include "tools/soundgen/AudioFile.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>

#include "tools/soundgen/VorbisEncoding.h"

namespace soundgen {
namespace {

// Lowest byte first whatever the host's byte order. Bits beyond `size` bytes are dropped, and size
// must not exceed 4.
void PutLittleEndian(std::string& bytes, std::uint32_t value, int size) {
    for (int i = 0; i < size; ++i)
        bytes += char((value >> (8 * i)) & 0xFF);
}

std::string WavBytes(const Audio& audio) {
    const std::uint32_t channels = std::uint32_t(audio.channels.size());
    const std::uint32_t dataSize = std::uint32_t(audio.Frames() * channels * 2);
    std::string bytes = "RIFF";
    // 36 counts what follows this field before the samples: 4 for "WAVE", 24 for the format chunk,
    // 8 for the data header.
    PutLittleEndian(bytes, 36 + dataSize, 4);
    bytes += "WAVEfmt ";
    PutLittleEndian(bytes, 16, 4);
    PutLittleEndian(bytes, 1, 2);  // PCM
    PutLittleEndian(bytes, channels, 2);
    PutLittleEndian(bytes, kSampleRate, 4);
    PutLittleEndian(bytes, kSampleRate * channels * 2, 4);
    PutLittleEndian(bytes, channels * 2, 2);
    PutLittleEndian(bytes, 16, 2);
    bytes += "data";
    PutLittleEndian(bytes, dataSize, 4);
    for (std::size_t frame = 0; frame < audio.Frames(); ++frame) {
        for (const Mono& channel : audio.channels) {
            const long sample = std::lround(std::clamp(channel[frame], -1.0f, 1.0f) * 32767.0f);
            // A negative sample wraps when made unsigned, and its low two bytes are its two's
            // complement: -1 becomes FF FF.
            PutLittleEndian(bytes, std::uint32_t(sample), 2);
        }
    }
    return bytes;
}

// The length test comes first, or the subtraction would wrap for a short text. Case matters.
bool EndsWith(const std::string& text, const std::string& ending) {
    return text.size() >= ending.size() &&
           text.compare(text.size() - ending.size(), ending.size(), ending) == 0;
}

}  // namespace

bool WriteSoundFile(const std::string& path, const Audio& audio) {
    std::string bytes;
    if (EndsWith(path, ".ogg")) {
        if (!EncodeOggVorbis(audio, path, bytes)) {
            std::fprintf(stderr, "soundgen: the Vorbis encoder refused %s\n", path.c_str());
            return false;
        }
    } else {
        bytes = WavBytes(audio);
    }
    // Written beside the target and renamed, so an interrupted build never
    // leaves a half-written file that looks finished.
    const std::string partial = path + ".partial";
    std::ofstream file(partial, std::ios::binary);
    file.write(bytes.data(), std::streamsize(bytes.size()));
    // Closing flushes, so a late write error shows in the stream before the rename.
    file.close();
    std::error_code error;
    if (file)
        std::filesystem::rename(partial, path, error);
    if (!file || error) {
        std::fprintf(stderr, "soundgen: cannot write %s\n", path.c_str());
        return false;
    }
    return true;
}

}  // namespace soundgen
