/*
 * Feeds a sound file to the output piece by piece: Read draws samples from an SDL audio stream and
 * has Convert decode more whenever that runs short. Play must succeed before the first Read, since
 * it opens the file and creates the stream; after the end it rewinds and starts afresh.
 */
#include "platform/desktop/SoundStream.h"

#include <algorithm>
#include <cmath>

namespace platform {

SoundStream::SoundStream(std::string file, int rate, int channels)
    : path(std::move(file)), outputRate(rate), outputChannels(channels) {}

SoundStream::~SoundStream() {
    if (converter)
        SDL_FreeAudioStream(converter);
}

bool SoundStream::Open() {
    if (!reader.Open(path) || reader.Frames() == 0)
        return false;
    converter = SDL_NewAudioStream(AUDIO_S16SYS, Uint8(reader.Channels()), reader.Rate(),
                                   AUDIO_S16SYS, Uint8(outputChannels), outputRate);
    length = double(reader.Frames()) / reader.Rate();
    return converter != nullptr;
}

bool SoundStream::Play(bool repeat) {
    if (!converter && !Open())
        return false;
    if (ended) {
        if (!reader.Rewind())
            return false;
        SDL_AudioStreamClear(converter);
        framesRead = 0;
        ended = false;
    }
    repeating = repeat;
    return true;
}

bool SoundStream::Read(std::int16_t* samples, int count) {
    int filled = 0;
    while (filled < count && !ended) {
        // SDL counts in bytes, two per sample; an error's negative result counts as nothing got.
        const int got = SDL_AudioStreamGet(converter, samples + filled, (count - filled) * 2);
        filled += std::max(got, 0) / 2;
        if (filled < count && !Convert())
            ended = true;
    }
    std::fill(samples + filled, samples + count, std::int16_t(0));
    framesRead += std::uint64_t(filled / outputChannels);
    return !ended;
}

double SoundStream::Position() const {
    const double seconds = double(framesRead) / outputRate;
    // After 25 seconds of a repeating 10-second sound this gives 5; played once, it never passes
    // 10.
    return repeating && length > 0 ? std::fmod(seconds, length) : std::min(seconds, length);
}

bool SoundStream::Convert() {
    std::int16_t decoded[4096];
    int read = reader.Read(decoded, int(std::size(decoded)));
    // The converter is not flushed here, so the loop's end runs into its start without a gap.
    if (read == 0 && repeating && reader.Rewind())
        read = reader.Read(decoded, int(std::size(decoded)));
    if (read > 0)
        return SDL_AudioStreamPut(converter, decoded, read * 2) == 0;
    // The end: what the converter still holds comes out before it ends.
    SDL_AudioStreamFlush(converter);
    // True while a tail remains, so that Read fetches it before marking the end.
    return SDL_AudioStreamAvailable(converter) > 0;
}

}  // namespace platform
