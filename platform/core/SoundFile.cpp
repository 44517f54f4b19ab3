/*
 * Decodes a whole sound file into memory through a SoundReader, or works out its length in seconds
 * from its frame count and rate.
 */
#include "platform/SoundFile.h"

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
        // The samples read before the damage stay in sound, so only the return value tells a whole
        // sound from a broken one.
        if (read < 0)
            return false;
        sound.samples.insert(sound.samples.end(), buffer, buffer + read);
    }
}

bool ReadSoundLength(const std::string& path, double& seconds) {
    platform::SoundReader reader;
    if (!reader.Open(path))
        return false;
    seconds = double(reader.Frames()) / reader.Rate();
    return true;
}
