/*
 * Reads Ogg Vorbis and WAV files through one interface. Open looks at the first bytes to choose:
 * an Ogg stream stays open and Read decodes from it, while a WAV is converted whole into `wav` and
 * Read copies from there, moving `wavPosition`. Whether `ogg` is set decides which way Read,
 * Frames and Rewind go, so Close resets both sides before another file is opened.
 */
#include "platform/core/SoundReader.h"

#include <SDL.h>
#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <cstring>

#include "platform/Paths.h"
#include "platform/RegularFile.h"

namespace platform {
namespace {

bool IsOgg(const std::string& path) {
    SDL_RWops* file = SDL_RWFromFile(path.c_str(), "rb");
    if (!file)
        return false;
    char magic[4] = {};
    const bool ogg = SDL_RWread(file, magic, 1, 4) == 4 && SDL_memcmp(magic, "OggS", 4) == 0;
    SDL_RWclose(file);
    return ogg;
}

bool DecodeWav(const std::string& path, DecodedSound& sound) {
    SDL_AudioSpec spec;
    Uint8* data = nullptr;
    Uint32 length = 0;
    if (!SDL_LoadWAV(path.c_str(), &spec, &data, &length))
        return false;
    // Rate and channels stay the file's own; only the sample format changes, to 16 bits in native
    // byte order.
    SDL_AudioStream* stream = SDL_NewAudioStream(spec.format, spec.channels, spec.freq,
                                                 AUDIO_S16SYS, spec.channels, spec.freq);
    // Without the flush the stream could hold back its last samples, and the size taken from it
    // below would be short.
    bool ok = stream && SDL_AudioStreamPut(stream, data, int(length)) == 0 &&
              SDL_AudioStreamFlush(stream) == 0;
    if (ok) {
        sound.rate = spec.freq;
        sound.channels = spec.channels;
        // The stream counts bytes and a sample is two: 8820 bytes make 4410 samples.
        sound.samples.resize(size_t(SDL_AudioStreamAvailable(stream)) / 2);
        SDL_AudioStreamGet(stream, sound.samples.data(), int(sound.samples.size() * 2));
    }
    if (stream)
        SDL_FreeAudioStream(stream);
    SDL_FreeWAV(data);
    return ok;
}

}  // namespace

struct SoundReader::Ogg {
    OggVorbis_File file;
};

SoundReader::SoundReader() = default;

SoundReader::~SoundReader() {
    Close();
}

void SoundReader::Close() {
    if (ogg)
        ov_clear(&ogg->file);
    ogg.reset();
    wav = DecodedSound{};
    wavPosition = 0;
    rate = channels = 0;
}

bool SoundReader::Open(const std::string& path) {
    Close();
    const std::string native = NativePath(path);
    // Reading a pipe or a device in a sound's place would wait or never end.
    if (!IsReadableRegularFile(native))
        return false;
    if (!IsOgg(native)) {
        if (!DecodeWav(native, wav))
            return false;
        rate = wav.rate;
        channels = wav.channels;
        return channels > 0;
    }
    auto opened = std::make_unique<Ogg>();
    if (ov_fopen(native.c_str(), &opened->file) != 0)
        return false;
    // Set only after a successful open, so that Close never clears a file that was not opened.
    // Only the pointer moves; the structure stays at the address where vorbisfile set it up.
    ogg = std::move(opened);
    const vorbis_info* info = ov_info(&ogg->file, -1);
    rate = int(info->rate);
    channels = info->channels;
    return channels > 0;
}

int SoundReader::Read(std::int16_t* samples, int count) {
    // Rounds down to whole frames: 4095 samples of stereo become 4094. The 1 avoids dividing by
    // zero while no file is open.
    count -= count % std::max(channels, 1);
    if (!ogg) {
        const auto taken =
            std::min(std::size_t(std::max(count, 0)), wav.samples.size() - wavPosition);
        std::copy_n(wav.samples.begin() + std::ptrdiff_t(wavPosition), taken, samples);
        wavPosition += taken;
        return int(taken);
    }
    int section = 0;
    // The size is in bytes; the arguments after it ask for little-endian, 2-byte, signed samples.
    // One call may give fewer than asked for, so a short read is not the end.
    const long bytes =
        ov_read(&ogg->file, reinterpret_cast<char*>(samples), count * 2, 0, 2, 1, &section);
    return bytes < 0 ? -1 : int(bytes / 2);
}

std::int64_t SoundReader::Frames() const {
    if (ogg)
        return std::max<std::int64_t>(ov_pcm_total(&ogg->file, -1), 0);
    return channels > 0 ? std::int64_t(wav.samples.size()) / channels : 0;
}

bool SoundReader::Rewind() {
    wavPosition = 0;
    return !ogg || ov_pcm_seek(&ogg->file, 0) == 0;
}

}  // namespace platform
