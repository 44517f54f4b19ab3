/*
 * Opens one OpenAL device and context on first demand, and remembers a failure so that it is
 * neither tried nor logged again. The wish to pause is kept apart from the context, so one made
 * before the output opens is applied once it does.
 */
#include "platform/web/OpenAlOutput.h"

#include <AL/alc.h>

#include "platform/core/Log.h"

namespace platform::web {
namespace {

ALCdevice* device = nullptr;
ALCcontext* context = nullptr;
bool unavailable = false;
bool paused = false;

// ALC_SOFT_pause_device: the whole output held, its clock with it, so that
// every source takes up where it was.
void ApplyPause() {
    using PauseCall = void (*)(ALCdevice*);
    const char* name = paused ? "alcDevicePauseSOFT" : "alcDeviceResumeSOFT";
    // Where the extension is missing the lookup gives null and nothing is held.
    if (auto call = reinterpret_cast<PauseCall>(alcGetProcAddress(device, name)))
        call(device);
}

void GiveUp(const std::string& why) {
    LogLine("No audio output (" + why + "): the game runs silent");
    if (device)
        alcCloseDevice(device);
    device = nullptr;
    unavailable = true;
}

}  // namespace

bool OpenAlOutput() {
    if (context)
        return true;
    if (unavailable)
        return false;
    device = alcOpenDevice(nullptr);
    if (!device) {
        GiveUp("the browser offers no Web Audio");
        return false;
    }
    context = alcCreateContext(device, nullptr);
    if (!context || !alcMakeContextCurrent(context)) {
        // Read while the device is still open, since GiveUp closes it.
        const ALCenum error = alcGetError(device);
        if (context)
            alcDestroyContext(context);
        context = nullptr;
        GiveUp("OpenAL made no context, error " + std::to_string(error));
        return false;
    }
    if (paused)
        ApplyPause();
    return true;
}

void PauseAlOutput(bool pause) {
    if (pause == paused)
        return;
    paused = pause;
    if (context)
        ApplyPause();
}

ALenum AlFormat(int channels) {
    switch (channels) {
        case 1:
            return AL_FORMAT_MONO16;
        case 2:
            return AL_FORMAT_STEREO16;
        default:
            return 0;
    }
}

bool FillAlBuffer(ALuint buffer, const std::string& file, ALenum format,
                  const std::int16_t* samples, int count, int rate) {
    // Clears an error left by an earlier call, which would otherwise be blamed on this buffer.
    alGetError();
    // The count takes in both channels, at two bytes a sample: 1000 stereo frames are 2000 samples
    // and 4000 bytes.
    alBufferData(buffer, format, samples, ALsizei(count * 2), rate);
    if (const ALenum error = alGetError(); error != AL_NO_ERROR) {
        LogLine(file + " cannot play: OpenAL refused its samples at " + std::to_string(rate) +
                " Hz, error " + std::to_string(error));
        return false;
    }
    return true;
}

}  // namespace platform::web
