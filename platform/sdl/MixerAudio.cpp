// The audio device on SDL_mixer. Each play takes a free mixer channel of its
// own, and the mixer grows more channels when all are busy. The volume is
// applied by a gain effect on that channel (so that values above 1.0 play
// louder), and the finished mix goes through a soft limiter (MixLevels.h).
// A stream, the music, is decoded as it plays: its channel plays silence that
// the stream's samples are written over, read on from where stop left it, so
// that play carries on there. Effects are decoded on the platform's
// background threads from the moment they are opened, and an effect's first
// play waits for its own decoding only; the decoded samples of a file are
// shared by every effect open on it. The player's music and effects volumes
// scale the game's own: streams are music.
#include "platform/sdl/MixerAudio.h"

#include <SDL.h>
#include <SDL_mixer.h>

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
#include "platform/desktop/SoundStream.h"
#include "platform/sdl/MixLevels.h"

namespace platform {
namespace {

constexpr int kRate = 44100;
constexpr int kOutputChannels = 2;
constexpr int kFirstMixChannels = 64;

// What the game's thread and the mixer's share about one mixer channel. The
// mixer reaches it only through its effects' user data, so the list of them
// may grow on the game's thread while the mixer runs.
struct Voice {
    std::atomic<const void*> owner{nullptr};  // the sound playing on it, or null
    std::atomic<float> gain{1.0f};
};

int mixerUsers = 0;
bool mixerUnavailable = false;
std::vector<std::unique_ptr<Voice>> voices;  // one per mixer channel

void ApplyGain(int, void* stream, int length, void* voice) {
    ScaleChannel(static_cast<Sint16*>(stream), length / 2, static_cast<Voice*>(voice)->gain);
}

// Called when the channel's sound ends, is halted or its effect removed.
void FreeVoice(int, void* voice) {
    static_cast<Voice*>(voice)->owner = nullptr;
}

void FinishMix(void*, Uint8* stream, int length) {
    LimitMix(reinterpret_cast<Sint16*>(stream), length / 2);
}

void AddVoices(int count) {
    while (int(voices.size()) < count)
        voices.push_back(std::make_unique<Voice>());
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
    voices.clear();
    AddVoices(Mix_AllocateChannels(kFirstMixChannels));
    Mix_SetPostMix(FinishMix, nullptr);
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

// A sound converted to the mixer's format, shared by the effects open on its
// file.
class MixerSamples : public BackgroundTask {
  public:
    explicit MixerSamples(std::string path) : file(std::move(path)) {}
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

// The samples of a file while any effect holds them: a fresh sound bank
// opening the same files finds them decoded.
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

// A free channel, grown when every one is busy; -1 only when the mixer
// cannot grow.
int FreeChannel() {
    for (int channel = 0; channel < int(voices.size()); ++channel) {
        if (!voices[size_t(channel)]->owner && !Mix_Playing(channel))
            return channel;
    }
    const int first = int(voices.size());
    AddVoices(Mix_AllocateChannels(2 * first));
    return int(voices.size()) > first ? first : -1;
}

// Starts the chunk on a free channel owned by owner; -1 when it cannot. A
// feed, where given, runs before the gain and writes the channel's samples.
int StartChannel(const void* owner, Mix_Chunk* chunk, bool repeat, float volume,
                 Mix_EffectFunc_t feed = nullptr, void* feedData = nullptr) {
    if (!chunk)
        return -1;
    const int channel = FreeChannel();
    if (channel < 0) {
        LogLine("No mixer channel for a sound: it is not heard");
        return -1;
    }
    Voice& voice = *voices[size_t(channel)];
    voice.gain = volume;
    voice.owner = owner;
    if (feed)
        Mix_RegisterEffect(channel, feed, nullptr, feedData);
    Mix_RegisterEffect(channel, ApplyGain, FreeVoice, &voice);
    if (Mix_PlayChannel(channel, chunk, repeat ? -1 : 0) < 0) {
        // A channel that did not start keeps no effect for its next sound.
        Mix_UnregisterAllEffects(channel);
        voice.owner = nullptr;
        return -1;
    }
    return channel;
}

void HaltChannelsOf(const void* owner) {
    for (int channel = 0; channel < int(voices.size()); ++channel) {
        if (voices[size_t(channel)]->owner == owner)
            Mix_HaltChannel(channel);
    }
}

void SetGainOf(const void* owner, float volume) {
    for (const auto& voice : voices) {
        if (voice->owner == owner)
            voice->gain = volume;
    }
}

// Writes the stream's next samples over its channel's silence; a stream that
// has played to its end lets its channel go.
void FeedStream(int channel, void* buffer, int length, void* stream) {
    if (!static_cast<SoundStream*>(stream)->Read(static_cast<Sint16*>(buffer), length / 2))
        Mix_ExpireChannel(channel, 1);
}

// What a stream's channel plays, looping until the stream ends.
Mix_Chunk* Silence() {
    static Uint8 zeros[8192] = {};
    static Mix_Chunk silence{0, zeros, sizeof zeros, MIX_MAX_VOLUME};
    return &silence;
}

class MixerStream : public Stream {
  public:
    MixerStream(RefPtr<AudioDevice> owner, Source& source)
        : Stream(source.getName()),
          device(std::move(owner)),
          stream(Name(), kRate, kOutputChannels) {}
    ~MixerStream() override { HaltChannelsOf(this); }

    void play() override {
        if (isPlaying())
            return;
        RecordPlay(Name());
        // The channel of a stream that has just ended may still be letting go.
        HaltChannelsOf(this);
        channel = stream.Play(repeat) ? StartChannel(this, Silence(), true, volume * MusicGain(),
                                                     FeedStream, &stream)
                                      : -1;
    }
    void stop() override { HaltChannelsOf(this); }
    bool isPlaying() override {
        return channel >= 0 && voices[size_t(channel)]->owner == this && Mix_Playing(channel) &&
               !stream.Ended();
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

    double Position() override { return stream.Position(); }

  private:
    RefPtr<AudioDevice> device;
    SoundStream stream;
    int channel = -1;
    bool repeat = false;
    float volume = 1.0f;
    float pitch = 1.0f;
};

class MixerEffect : public Counted<SoundEffect> {
  public:
    MixerEffect(RefPtr<AudioDevice> owner, Source& source, SoundEffectType effectType)
        : device(std::move(owner)),
          name(source.getName()),
          type(effectType),
          samples(SamplesOf(name)) {}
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
