// Effects in the browser: each file decoded whole into one OpenAL buffer,
// shared by every effect open on it, and played on sources of the effect's
// own, one for SINGLE and as many as overlap for MULTIPLE. Files are decoded
// as background tasks, in what is left of the page's refreshes, from the
// moment they are opened; a play that comes first decodes its own file then.
#include <AL/al.h>

#include <map>
#include <memory>
#include <vector>

#include "platform/Paths.h"
#include "platform/core/BackgroundTask.h"
#include "platform/core/Log.h"
#include "platform/core/RunSettings.h"
#include "platform/web/OpenAlOutput.h"
#include "platform/web/WebSounds.h"

namespace platform::web {
namespace {

// Overlapping plays of one effect beyond these cut the oldest short.
constexpr std::size_t kMostInstances = 16;

class EffectSamples : public BackgroundTask {
  public:
    explicit EffectSamples(std::string path) : file(std::move(path)) {}
    ~EffectSamples() override {
        if (buffer)
            alDeleteBuffers(1, &buffer);
    }

    // Decodes the file unless that is done; 0 when it cannot be played.
    ALuint Buffer() {
        Run();
        return buffer;
    }

  private:
    void Work() override {
        DecodedSound sound;
        if (!DecodeSoundFile(file, sound))
            return;
        const ALenum format = AlFormat(sound.channels);
        if (!format) {
            LogLine(file + " has " + std::to_string(sound.channels) +
                    " channels, of which the browser plays only one or two: it is not heard");
            return;
        }
        alGenBuffers(1, &buffer);
        if (!FillAlBuffer(buffer, file, format, sound.samples.data(), int(sound.samples.size()),
                          sound.rate)) {
            alDeleteBuffers(1, &buffer);
            buffer = 0;
        }
    }

    std::string file;
    ALuint buffer = 0;
};

// The samples of a file while any effect holds them: a fresh sound bank
// opening the same files finds them decoded. The page's files are its own
// and never change while it runs, so a file is known by its path.
std::shared_ptr<EffectSamples> SamplesOf(const std::string& file) {
    static std::map<std::string, std::weak_ptr<EffectSamples>> known;
    std::erase_if(known, [](const auto& entry) { return entry.second.expired(); });
    std::weak_ptr<EffectSamples>& entry = known[NativePath(file)];
    if (std::shared_ptr<EffectSamples> samples = entry.lock())
        return samples;
    auto samples = std::make_shared<EffectSamples>(file);
    entry = samples;
    RunInBackground(samples);
    return samples;
}

class WebEffect : public Counted<SoundEffect> {
  public:
    WebEffect(RefPtr<AudioDevice> owner, Source& source, SoundEffectType effectType)
        : device(std::move(owner)),
          name(source.getName()),
          type(effectType),
          samples(SamplesOf(name)) {}
    ~WebEffect() override {
        stop();
        alDeleteSources(ALsizei(sources.size()), sources.data());
    }
    WebEffect(const WebEffect&) = delete;
    WebEffect& operator=(const WebEffect&) = delete;

    void play() override {
        RecordPlay(name);
        if (!samples->Buffer())
            return;
        const ALuint source = FreeSource();
        alSourcef(source, AL_GAIN, volume * EffectsGain());
        // Played again from its start, should it still be playing.
        alSourcePlay(source);
    }
    // One at a time: Emscripten's alSourceStopv mistakes the names it is given.
    void stop() override {
        for (ALuint source : sources)
            alSourceStop(source);
    }
    void setVolume(float v) override {
        volume = v;
        for (ALuint source : sources)
            alSourcef(source, AL_GAIN, volume * EffectsGain());
    }
    float getVolume() override { return volume; }

  private:
    // SINGLE's one source; for MULTIPLE one that has finished, a new one, or
    // when there are enough, the one furthest into the sound.
    ALuint FreeSource() {
        if (type == SINGLE)
            return sources.empty() ? NewSource() : sources.front();
        ALuint furthest = 0;
        ALint furthestOffset = -1;
        for (ALuint source : sources) {
            ALint state = AL_INITIAL;
            alGetSourcei(source, AL_SOURCE_STATE, &state);
            if (state != AL_PLAYING)
                return source;
            ALint offset = 0;
            alGetSourcei(source, AL_SAMPLE_OFFSET, &offset);
            if (offset > furthestOffset) {
                furthest = source;
                furthestOffset = offset;
            }
        }
        return sources.size() < kMostInstances ? NewSource() : furthest;
    }

    ALuint NewSource() {
        ALuint source = 0;
        alGenSources(1, &source);
        alSourcei(source, AL_BUFFER, ALint(samples->Buffer()));
        sources.push_back(source);
        return source;
    }

    RefPtr<AudioDevice> device;
    std::string name;
    SoundEffectType type;
    std::shared_ptr<EffectSamples> samples;
    std::vector<ALuint> sources;
    float volume = 1.0f;
};

}  // namespace

SoundEffect* OpenWebEffect(RefPtr<AudioDevice> device, Source& source, SoundEffectType type) {
    return new WebEffect(std::move(device), source, type);
}

}  // namespace platform::web
