// The audio device in the browser: OpenAL's output when the browser gives one,
// the simulated device otherwise, as on a desktop without a sound card.
#include "platform/web/WebAudio.h"

#include "platform/core/AudioCore.h"
#include "platform/web/OpenAlOutput.h"
#include "platform/web/WebSounds.h"

namespace platform::web {
namespace {

class WebDevice : public Device {
  public:
    OutputStream* OpenStream(Source& source) override { return OpenWebStream(this, source); }
    SoundEffect* OpenEffect(Source& source, SoundEffectType type) override {
        return OpenWebEffect(this, source, type);
    }
};

}  // namespace

void PumpWebAudio() {
    FeedWebStreams();
}

void SetWebAudioPaused(bool paused) {
    PauseAlOutput(paused);
}

}  // namespace platform::web

AudioDevice* AdrOpenDevice(const char*, const char*) {
    if (platform::web::OpenAlOutput())
        return new platform::web::WebDevice;
    return platform::OpenSimulatedDevice();
}
