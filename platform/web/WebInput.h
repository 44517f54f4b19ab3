// The keyboard and mouse of the page, through Emscripten's html5 callbacks:
// keys by their place as the settings bind them, the pointer mapped through
// the letterbox onto the logical screen. A press shorter than a frame is kept
// for the next frame by the engine's latch, as on the desktop.
#pragma once

namespace platform::web {
void StartInput();
void StopInput();
}  // namespace platform::web
