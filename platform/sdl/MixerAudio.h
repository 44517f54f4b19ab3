#pragma once

namespace platform {
// Pauses and resumes every sound of the mixer, while the window is away.
void SetAudioPaused(bool paused);
}  // namespace platform
