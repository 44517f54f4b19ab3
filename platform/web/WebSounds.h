// The streams and effects of the browser's audio device.
#pragma once

#include "platform/core/AudioCore.h"

namespace platform::web {

OutputStream* OpenWebStream(RefPtr<AudioDevice> device, Source& source);
SoundEffect* OpenWebEffect(RefPtr<AudioDevice> device, Source& source, SoundEffectType type);

// Tops up the queue of every stream that plays.
void FeedWebStreams();

}  // namespace platform::web
