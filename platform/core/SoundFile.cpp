/*
 * Gives a sound file either decoded whole into memory or as its length in seconds. The length is
 * asked of the Ogg Vorbis stream without decoding it; a file that does not open as one is decoded
 * whole and measured.
 */
#include "platform/SoundFile.h"

#include <vorbis/vorbisfile.h>

#include "platform/Paths.h"
#include "platform/RegularFile.h"
#include "platform/core/SoundReader.h"

bool DecodeSoundFile(const std::string& path, DecodedSound& sound) {
    platform::SoundReader reader;
    if (!reader.Open(path))
        return false;
    sound.rate = reader.Rate();
    sound.channels = reader.Channels();
    sound.samples.clear();
    std::int16_t buffer[8192];
    for (;;) {
        const int read = reader.Read(buffer, int(std::size(buffer)));
        if (read == 0)
            return true;
        // What was decoded before the damage stays in `sound`, so its contents count only when the
        // result is true.
        if (read < 0)
            return false;
        sound.samples.insert(sound.samples.end(), buffer, buffer + read);
    }
}

bool ReadSoundLength(const std::string& path, double& seconds) {
    const std::string native = NativePath(path);
    if (!platform::IsReadableRegularFile(native))
        return false;
    OggVorbis_File file;
    if (ov_fopen(native.c_str(), &file) == 0) {
        seconds = ov_time_total(&file, -1);
        ov_clear(&file);
        return seconds >= 0;
    }
    DecodedSound sound;
    if (!DecodeSoundFile(path, sound))
        return false;
    seconds = sound.Seconds();
    return true;
}
