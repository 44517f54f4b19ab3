// A sound played as it is read: its file decoded a piece at a time and
// converted to the output's rate and channels, so that long music needs no
// memory for its whole decoded length. Start runs on the game's thread while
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
    SoundStream(std::string path, int outputRate, int outputChannels);
    ~SoundStream();
    SoundStream(const SoundStream&) = delete;
    SoundStream& operator=(const SoundStream&) = delete;

    // From the first sample again, once through or over and over; the file is
    // opened the first time. False when it cannot be read.
    bool Start(bool repeat);
    // The next count samples, interleaved: sound up to the end, silence after
    // it. Returns false once the end has been reached (never while repeating).
    bool Read(std::int16_t* samples, int count);
    bool Ended() const { return ended; }

  private:
    // Converts more of the file; false at its end.
    bool Convert();

    std::string path;
    int outputRate;
    int outputChannels;
    SoundReader reader;
    bool opened = false;
    SDL_AudioStream* converter = nullptr;
    bool repeating = false;
    std::atomic<bool> ended{true};
};

}  // namespace platform
