// The browser's audio layer, on OpenAL over Web Audio. Music is decoded as it
// plays into a short queue of buffers that the pump tops up; nothing runs on
// a thread of its own, so the page calls the pump once per refresh.
#pragma once

namespace platform::web {
// Tops up the queue of every stream that plays.
void PumpWebAudio();
// Holds every sound where it is while the page is hidden, and lets them go on.
void SetWebAudioPaused(bool paused);
}  // namespace platform::web
