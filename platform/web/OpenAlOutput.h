// The browser's audio output, one OpenAL context over Web Audio for the whole
// page, and what the streams and effects share about it.
#pragma once

#include <AL/al.h>

#include <cstdint>
#include <string>

namespace platform::web {

// Opens the output the first time; false, and logged once, when the browser
// gives none. It stays open for the page's life: a fresh audio context would
// wait for another gesture of the player's before it makes a sound.
bool OpenAlOutput();
void PauseAlOutput(bool paused);

// The buffer format of 16-bit samples of that many channels; 0 for anything
// but mono and stereo, which are all OpenAL holds.
ALenum AlFormat(int channels);
// The buffer filled with the samples; false, and logged with the file's name,
// when OpenAL refuses them (a rate Web Audio cannot play, say).
bool FillAlBuffer(ALuint buffer, const std::string& file, ALenum format,
                  const std::int16_t* samples, int count, int rate);

}  // namespace platform::web
