#include "platform/SoundFile.h"

#include <SDL.h>
#include <vorbis/vorbisfile.h>

#include "platform/Paths.h"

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

bool DecodeOgg(const std::string& path, DecodedSound& sound) {
    OggVorbis_File file;
    if (ov_fopen(path.c_str(), &file) != 0)
        return false;
    const vorbis_info* info = ov_info(&file, -1);
    sound.rate = int(info->rate);
    sound.channels = info->channels;
    sound.samples.clear();
    char buffer[16384];
    int section = 0;
    for (;;) {
        const long bytes = ov_read(&file, buffer, sizeof buffer, 0, 2, 1, &section);
        if (bytes == 0)
            break;
        if (bytes < 0) {
            ov_clear(&file);
            return false;
        }
        const auto* first = reinterpret_cast<const std::int16_t*>(buffer);
        sound.samples.insert(sound.samples.end(), first, first + bytes / 2);
    }
    ov_clear(&file);
    return true;
}

bool DecodeWav(const std::string& path, DecodedSound& sound) {
    SDL_AudioSpec spec;
    Uint8* data = nullptr;
    Uint32 length = 0;
    if (!SDL_LoadWAV(path.c_str(), &spec, &data, &length))
        return false;
    SDL_AudioStream* stream = SDL_NewAudioStream(spec.format, spec.channels, spec.freq,
                                                 AUDIO_S16SYS, spec.channels, spec.freq);
    bool ok = stream && SDL_AudioStreamPut(stream, data, int(length)) == 0 &&
              SDL_AudioStreamFlush(stream) == 0;
    if (ok) {
        sound.rate = spec.freq;
        sound.channels = spec.channels;
        sound.samples.resize(size_t(SDL_AudioStreamAvailable(stream)) / 2);
        SDL_AudioStreamGet(stream, sound.samples.data(), int(sound.samples.size() * 2));
    }
    if (stream)
        SDL_FreeAudioStream(stream);
    SDL_FreeWAV(data);
    return ok;
}
}  // namespace

bool DecodeSoundFile(const std::string& path, DecodedSound& sound) {
    const std::string native = NativePath(path);
    return IsOgg(native) ? DecodeOgg(native, sound) : DecodeWav(native, sound);
}

bool ReadSoundLength(const std::string& path, double& seconds) {
    const std::string native = NativePath(path);
    if (IsOgg(native)) {
        OggVorbis_File file;
        if (ov_fopen(native.c_str(), &file) != 0)
            return false;
        seconds = ov_time_total(&file, -1);
        ov_clear(&file);
        return seconds >= 0;
    }
    DecodedSound sound;
    if (!DecodeWav(native, sound))
        return false;
    seconds = sound.Seconds();
    return true;
}
