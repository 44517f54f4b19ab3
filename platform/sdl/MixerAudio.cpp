// The audio device on SDL_mixer. Each play takes a free mixer channel of its
// own; the volume is applied by a gain effect on that channel so that values
// above 1.0 play louder (clipped) instead of being cut to full scale. Sounds
// are decoded on the platform's background threads from the moment they are
// opened, and a sound's first play waits for its own decoding only; the
// decoded samples of a file are shared by every stream and effect open on it.
// The player's music and effects volumes scale the game's own: streams are
// music.
#include "platform/sdl/MixerAudio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <atomic>
#include <map>
#include <memory>
#include <vector>

#include "platform/Paths.h"
#include "platform/core/AudioCore.h"
#include "platform/core/BackgroundTask.h"
#include "platform/core/FileIdentity.h"
#include "platform/core/Log.h"
#include "platform/core/RunSettings.h"

namespace platform {
namespace {

constexpr int kRate = 44100;
constexpr int kOutputChannels = 2;
constexpr int kMixChannels = 64;

int mixerUsers = 0;
bool mixerUnavailable = false;
std::atomic<const void*> channelOwner[kMixChannels];
std::atomic<float> channelGain[kMixChannels];

void OnChannelFinished(int channel) {
    channelOwner[channel] = nullptr;
}

void ApplyGain(int channel, void* stream, int length, void*) {
    const float gain = channelGain[channel];
    if (gain == 1.0f)
        return;
    auto* samples = static_cast<Sint16*>(stream);
    for (int i = 0; i < length / 2; ++i) {
        samples[i] = Sint16(std::clamp(samples[i] * gain, -32768.0f, 32767.0f));
    }
}

bool AcquireMixer() {
    if (mixerUsers > 0) {
        ++mixerUsers;
        return true;
    }
    if (mixerUnavailable)
        return false;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0 ||
        Mix_OpenAudioDevice(kRate, AUDIO_S16SYS, kOutputChannels, 1024, nullptr, 0) != 0) {
        LogLine(std::string("No audio output (") + SDL_GetError() + "): the game runs silent");
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        mixerUnavailable = true;
        return false;
    }
    Mix_AllocateChannels(kMixChannels);
    for (auto& owner : channelOwner)
        owner = nullptr;
    Mix_ChannelFinished(OnChannelFinished);
    ++mixerUsers;
    return true;
}

void ReleaseMixer() {
    if (--mixerUsers > 0)
        return;
    Mix_HaltChannel(-1);
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

// A sound converted to the mixer's format, shared by the streams and effects
// open on its file.
class MixerSamples : public BackgroundTask {
  public:
    explicit MixerSamples(std::string file) : file(std::move(file)) {}
    ~MixerSamples() override {
        if (chunk)
            Mix_FreeChunk(chunk);
    }

    // Waits for the decoding; null when the file could not be decoded.
    Mix_Chunk* Chunk() {
        Run();
        return chunk;
    }

  private:
    void Work() override {
        DecodedSound sound;
        if (!DecodeSoundFile(file, sound))
            return;
        SDL_AudioStream* stream = SDL_NewAudioStream(
            AUDIO_S16SYS, Uint8(sound.channels), sound.rate, AUDIO_S16SYS, kOutputChannels, kRate);
        if (!stream)
            return;
        SDL_AudioStreamPut(stream, sound.samples.data(), int(sound.samples.size() * 2));
        SDL_AudioStreamFlush(stream);
        data.resize(size_t(SDL_AudioStreamAvailable(stream)) / 2);
        SDL_AudioStreamGet(stream, data.data(), int(data.size() * 2));
        SDL_FreeAudioStream(stream);
        chunk = Mix_QuickLoad_RAW(reinterpret_cast<Uint8*>(data.data()), Uint32(data.size() * 2));
    }

    std::string file;
    std::vector<Sint16> data;
    Mix_Chunk* chunk = nullptr;
};

// The samples of a file while anything holds them: a fresh sound bank opening
// the same files finds them decoded.
std::shared_ptr<MixerSamples> SamplesOf(const std::string& file) {
    static std::map<FileIdentity, std::weak_ptr<MixerSamples>> known;
    std::erase_if(known, [](const auto& entry) { return entry.second.expired(); });
    const FileIdentity identity =
        FileIdentity::Of(NativePath(file)).value_or(FileIdentity{NativePath(file)});
    if (std::shared_ptr<MixerSamples> samples = known[identity].lock())
        return samples;
    auto samples = std::make_shared<MixerSamples>(file);
    known[identity] = samples;
    RunInBackground(samples);
    return samples;
}

int FreeChannel() {
    for (int channel = 0; channel < kMixChannels; ++channel) {
        if (!channelOwner[channel] && !Mix_Playing(channel))
            return channel;
    }
    return -1;
}

// Starts the samples on a free channel owned by owner; -1 when none is free.
int StartChannel(const void* owner, Mix_Chunk* chunk, bool repeat, float volume) {
    const int channel = chunk ? FreeChannel() : -1;
    if (channel < 0)
        return -1;
    channelGain[channel] = volume;
    channelOwner[channel] = owner;
    Mix_RegisterEffect(channel, ApplyGain, nullptr, nullptr);
    if (Mix_PlayChannel(channel, chunk, repeat ? -1 : 0) < 0) {
        channelOwner[channel] = nullptr;
        return -1;
    }
    return channel;
}

void HaltChannelsOf(const void* owner) {
    for (int channel = 0; channel < kMixChannels; ++channel) {
        if (channelOwner[channel] == owner)
            Mix_HaltChannel(channel);
    }
}

void SetGainOf(const void* owner, float volume) {
    for (int channel = 0; channel < kMixChannels; ++channel) {
        if (channelOwner[channel] == owner)
            channelGain[channel] = volume;
    }
}

class MixerStream : public Counted<OutputStream> {
  public:
    MixerStream(RefPtr<AudioDevice> device, Source& source)
        : device(std::move(device)), name(source.getName()), samples(SamplesOf(name)) {}
    ~MixerStream() override { HaltChannelsOf(this); }

    void play() override {
        if (isPlaying())
            return;
        channel = StartChannel(this, samples->Chunk(), repeat, volume * MusicGain());
        RecordPlay(name);
    }
    void stop() override { HaltChannelsOf(this); }
    bool isPlaying() override {
        return channel >= 0 && channelOwner[channel] == this && Mix_Playing(channel);
    }
    // A change of repeat takes effect at the next play.
    void setRepeat(bool on) override { repeat = on; }
    bool getRepeat() override { return repeat; }
    void setVolume(float v) override {
        volume = v;
        SetGainOf(this, v * MusicGain());
    }
    float getVolume() override { return volume; }
    void setPitchShift(float shift) override { pitch = shift; }
    float getPitchShift() override { return pitch; }

  private:
    RefPtr<AudioDevice> device;
    std::string name;
    std::shared_ptr<MixerSamples> samples;
    int channel = -1;
    bool repeat = false;
    float volume = 1.0f;
    float pitch = 1.0f;
};

class MixerEffect : public Counted<SoundEffect> {
  public:
    MixerEffect(RefPtr<AudioDevice> device, Source& source, SoundEffectType type)
        : device(std::move(device)), name(source.getName()), type(type), samples(SamplesOf(name)) {}
    ~MixerEffect() override { HaltChannelsOf(this); }

    void play() override {
        if (type == SINGLE)
            HaltChannelsOf(this);
        StartChannel(this, samples->Chunk(), false, volume * EffectsGain());
        RecordPlay(name);
    }
    void stop() override { HaltChannelsOf(this); }
    void setVolume(float v) override {
        volume = v;
        SetGainOf(this, v * EffectsGain());
    }
    float getVolume() override { return volume; }

  private:
    RefPtr<AudioDevice> device;
    std::string name;
    SoundEffectType type;
    std::shared_ptr<MixerSamples> samples;
    float volume = 1.0f;
};

class MixerDevice : public Device {
  public:
    ~MixerDevice() override { ReleaseMixer(); }
    OutputStream* OpenStream(Source& source) override { return new MixerStream(this, source); }
    SoundEffect* OpenEffect(Source& source, SoundEffectType type) override {
        return new MixerEffect(this, source, type);
    }
};

}  // namespace

void SetAudioPaused(bool paused) {
    if (mixerUsers == 0)
        return;
    if (paused) {
        Mix_Pause(-1);
    } else {
        Mix_Resume(-1);
    }
}

}  // namespace platform

AudioDevice* AdrOpenDevice(const char*, const char*) {
    if (platform::AcquireMixer())
        return new platform::MixerDevice;
    return platform::OpenSimulatedDevice();
}
