// A sound played as it is read: its file decoded a piece at a time and
// converted to the output's rate and channels, so that long music needs no
// memory for its whole decoded length. Play runs on the game's thread while
// the stream is not being read; Read runs on the audio thread.
#pragma once

#include <SDL.h>

#include <atomic>
#include <cstdint>
#include <string>

#include "platform/core/SoundReader.h"

namespace platform {

class SoundStream {
  public:
    SoundStream(std::string file, int rate, int channels);
    ~SoundStream();
    SoundStream(const SoundStream&) = delete;
    SoundStream& operator=(const SoundStream&) = delete;

    // Reading goes on from where it stopped, or from the first sample once
    // the sound has played to its end, once through or over and over; the
    // file is opened the first time. False when it cannot be read or holds
    // no sound.
    bool Play(bool repeat);
    // The next count samples, interleaved: sound up to the end, silence after
    // it. Returns false once the end has been reached (never while repeating).
    bool Read(std::int16_t* samples, int count);
    bool Ended() const { return ended; }
    // Seconds into the sound of the next sample read.
    double Position() const;

  private:
    bool Open();
    // Converts more of the file; false at its end.
    bool Convert();

    std::string path;
    int outputRate;
    int outputChannels;
    SoundReader reader;
    double length = 0;  // seconds
    SDL_AudioStream* converter = nullptr;
    bool repeating = false;
    std::atomic<bool> ended{false};
    std::atomic<std::uint64_t> framesRead{0};  // since the first sample of the sound
};

}  // namespace platform
