/*
 * Gives Ogg Vorbis and WAV files one way of being read. Open chooses by the file's first bytes,
 * and from then on the ogg pointer decides: when set, Read, Frames and Rewind pass to the decoder,
 * otherwise they work on the samples in wav and the position in wavPosition.
 */
#include "platform/core/SoundReader.h"

#include <algorithm>
#include <fstream>
#include <string_view>

#include "platform/Paths.h"
#include "platform/RegularFile.h"
#include "platform/core/WavFile.h"

namespace platform {
namespace {

// Far beyond any of the game's WAV files, which are short effects.
constexpr std::size_t kLargestWav = std::size_t(256) << 20;

// A file shorter than four bytes fails the read and so is tried as WAV.
bool IsOgg(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    char magic[4] = {};
    return file.read(magic, sizeof magic) && std::string_view(magic, sizeof magic) == "OggS";
}

bool ReadWav(const std::string& path, DecodedSound& sound) {
    std::string bytes;
    return ReadRegularFile(path, kLargestWav, bytes) && DecodeWav(bytes, sound);
}

}  // namespace

SoundReader::SoundReader() = default;

SoundReader::~SoundReader() = default;

void SoundReader::Close() {
    ogg.reset();
    wav = DecodedSound{};
    wavPosition = 0;
    rate = channels = 0;
}

// Closing first means that a failed Open leaves rate and channels at 0, not at those of the sound
// before.
bool SoundReader::Open(const std::string& path) {
    Close();
    const std::string native = NativePath(path);
    // Reading a pipe or a device in a sound's place would wait or never end.
    if (!IsReadableRegularFile(native))
        return false;
    if (!IsOgg(native)) {
        if (!ReadWav(native, wav))
            return false;
        rate = wav.rate;
        channels = wav.channels;
        return true;
    }
    ogg = OpenVorbis(native);
    if (!ogg)
        return false;
    rate = ogg->Rate();
    channels = ogg->Channels();
    return true;
}

int SoundReader::Read(std::int16_t* samples, int count) {
    // Rounds down to whole frames: 8191 samples in two channels become 8190. The max keeps the
    // remainder from dividing by zero while nothing is open.
    count -= count % std::max(channels, 1);
    if (ogg)
        return ogg->Read(samples, count);
    // Limited to what is left, so the end gives 0; a negative count also takes nothing.
    const auto taken = std::min(std::size_t(std::max(count, 0)), wav.samples.size() - wavPosition);
    std::copy_n(wav.samples.begin() + std::ptrdiff_t(wavPosition), taken, samples);
    wavPosition += taken;
    return int(taken);
}

std::int64_t SoundReader::Frames() const {
    if (ogg)
        return std::max<std::int64_t>(ogg->Frames(), 0);
    return channels > 0 ? std::int64_t(wav.samples.size()) / channels : 0;
}

bool SoundReader::Rewind() {
    wavPosition = 0;
    return !ogg || ogg->Rewind();
}

}  // namespace platform
