// Music in the browser: the file is decoded a buffer at a time into a short
// queue on one OpenAL source, topped up by the pump, each buffer remembering
// where in the sound it starts so that the position is known while the
// source plays through them. stop pauses the source, keeping its place.
#include <AL/al.h>

#include <deque>
#include <limits>
#include <vector>

#include "platform/core/Log.h"
#include "platform/core/RunSettings.h"
#include "platform/core/SoundReader.h"
#include "platform/web/OpenAlOutput.h"
#include "platform/web/WebSounds.h"

namespace platform::web {
namespace {

// About a tenth of a second each at the game's rate, and half a second of
// them queued: a browser frame that comes late does not run the queue dry.
constexpr int kBufferFrames = 4096;
constexpr int kQueueLength = 6;

class WebStream;
std::vector<WebStream*> streams;

class WebStream : public Stream {
  public:
    WebStream(RefPtr<AudioDevice> owner, Source& source)
        : Stream(source.getName()), device(std::move(owner)) {
        streams.push_back(this);
    }
    ~WebStream() override {
        std::erase(streams, this);
        if (!source)
            return;
        TakeBackAll();
        alDeleteSources(1, &source);
        alDeleteBuffers(ALsizei(spare.size()), spare.data());
    }
    WebStream(const WebStream&) = delete;
    WebStream& operator=(const WebStream&) = delete;

    void play() override {
        if (isPlaying())
            return;
        RecordPlay(Name());
        const bool resuming = state == State::Paused;
        state = State::Idle;
        if (resuming) {
            PlayOn();
        } else if (!Start()) {
            return;
        }
        state = State::Playing;
        alSourcePlay(source);
    }
    void stop() override {
        if (isPlaying()) {
            alSourcePause(source);
            state = State::Paused;
        } else if (state == State::Playing) {
            state = State::Idle;  // it had played to its end
        }
    }
    // Playing on while the queue runs dry for a moment: more is coming.
    bool isPlaying() override {
        return state == State::Playing && (SourceState() == AL_PLAYING || !atEnd);
    }
    // Takes effect with the next buffer decoded.
    void setRepeat(bool on) override { repeat = on; }
    bool getRepeat() override { return repeat; }
    void setVolume(float v) override {
        volume = v;
        if (source)
            alSourcef(source, AL_GAIN, volume * MusicGain());
    }
    float getVolume() override { return volume; }
    void setPitchShift(float shift) override {
        pitch = shift;
        if (source && shift > 0)
            alSourcef(source, AL_PITCH, shift);
    }
    float getPitchShift() override { return pitch; }

    double Position() override {
        if (queued.empty())
            return Seconds(playedTo);
        std::int64_t into = FramesIntoQueue();
        for (const Queued& buffer : queued) {
            if (into < buffer.frames)
                return Seconds(buffer.start + into);
            into -= buffer.frames;
        }
        return Seconds(queued.back().start + queued.back().frames);
    }

    // Keeps a playing stream's queue full, and starts its source again after
    // it ran dry; a stream that has played to its end is left alone.
    void KeepFed() {
        if (state != State::Playing)
            return;
        if (!isPlaying()) {
            state = State::Idle;
            return;
        }
        Feed();
        if (SourceState() != AL_PLAYING && !queued.empty())
            alSourcePlay(source);
    }

  private:
    enum class State { Idle, Playing, Paused };
    struct Queued {
        ALuint buffer;
        std::int64_t start;  // frames into the sound
        int frames;
    };

    double Seconds(std::int64_t frames) const {
        return reader.Rate() > 0 ? double(frames) / reader.Rate() : 0;
    }

    ALint SourceState() const {
        ALint value = AL_INITIAL;
        if (source)
            alGetSourcei(source, AL_SOURCE_STATE, &value);
        return value;
    }

    // The file and the OpenAL objects, the first time.
    bool Open() {
        if (!reader.Open(Name()) || reader.Frames() == 0)
            return false;
        format = AlFormat(reader.Channels());
        if (!format) {
            LogLine(Name() + " has " + std::to_string(reader.Channels()) +
                    " channels, of which the browser plays only one or two: it is not heard");
            return false;
        }
        alGenSources(1, &source);
        spare.resize(kQueueLength);
        alGenBuffers(kQueueLength, spare.data());
        return true;
    }

    // From the beginning, with a full queue. A stream that cannot play has
    // said why once and stays silent.
    bool Start() {
        if (unplayable || (!source && !Open())) {
            unplayable = true;
            return false;
        }
        TakeBackAll();
        if (!reader.Rewind())
            return false;
        setVolume(volume);
        setPitchShift(pitch);
        Feed();
        return !queued.empty();
    }

    // Frames played since the start of the first buffer queued. Emscripten's
    // OpenAL counts a buffer that it started partway (a source played on
    // after a pause) from where it started, until the buffer has played:
    // what it left out of the first buffer is added here.
    std::int64_t FramesIntoQueue() const {
        // A stopped source has played every buffer it holds.
        if (SourceState() == AL_STOPPED)
            return std::numeric_limits<std::int64_t>::max();
        ALint offset = 0;
        alGetSourcei(source, AL_SAMPLE_OFFSET, &offset);
        const bool inFirst = offset <= queued.front().frames - firstSkipped;
        return inFirst ? firstSkipped + offset : offset;
    }

    // A paused source goes on from where it was. Paused, it keeps the place
    // it counts, short of the part of its first buffer it left out, so it is
    // set back to its true place there.
    void PlayOn() {
        TakeBackPlayed();
        const std::int64_t into = queued.empty() ? 0 : FramesIntoQueue();
        Feed();
        if (queued.empty())
            return;
        alSourcef(source, AL_SEC_OFFSET, float(double(into) / reader.Rate()));
        firstSkipped = into;
    }

    // Takes every buffer back from the source, which is left stopped.
    void TakeBackAll() {
        alSourceStop(source);
        alSourcei(source, AL_BUFFER, 0);
        for (const Queued& buffer : queued)
            spare.push_back(buffer.buffer);
        queued.clear();
        firstSkipped = 0;
        decodedTo = playedTo = 0;
        atEnd = false;
    }

    void Feed() {
        TakeBackPlayed();
        while (!spare.empty() && QueueNext(spare.back()))
            spare.pop_back();
    }

    void TakeBackPlayed() {
        ALint played = 0;
        alGetSourcei(source, AL_BUFFERS_PROCESSED, &played);
        for (; played > 0 && !queued.empty(); --played) {
            ALuint buffer = queued.front().buffer;
            alSourceUnqueueBuffers(source, 1, &buffer);
            playedTo = queued.front().start + queued.front().frames;
            spare.push_back(buffer);
            queued.pop_front();
            firstSkipped = 0;
        }
    }

    // The next piece of the sound into the buffer, onto the queue; false at
    // the end (or where the file is damaged) unless it repeats.
    bool QueueNext(ALuint buffer) {
        std::int16_t samples[kBufferFrames * 2];
        const int wanted = kBufferFrames * reader.Channels();
        int read = reader.Read(samples, wanted);
        if (read == 0 && repeat && reader.Rewind()) {
            decodedTo = 0;
            read = reader.Read(samples, wanted);
        }
        atEnd = read <= 0;
        if (atEnd)
            return false;
        if (!FillAlBuffer(buffer, Name(), format, samples, read, reader.Rate())) {
            atEnd = unplayable = true;
            return false;
        }
        alSourceQueueBuffers(source, 1, &buffer);
        const int frames = read / reader.Channels();
        queued.push_back({buffer, decodedTo, frames});
        decodedTo += frames;
        return true;
    }

    RefPtr<AudioDevice> device;
    SoundReader reader;
    ALenum format = 0;
    ALuint source = 0;
    std::vector<ALuint> spare;      // buffers off the queue
    std::deque<Queued> queued;      // in the source's order
    std::int64_t decodedTo = 0;     // frames into the sound of the next buffer
    std::int64_t playedTo = 0;      // the end of the buffers played and taken back
    std::int64_t firstSkipped = 0;  // frames of the first buffer started past
    bool atEnd = false;             // nothing more to queue
    bool unplayable = false;
    State state = State::Idle;
    bool repeat = false;
    float volume = 1.0f;
    float pitch = 1.0f;
};

}  // namespace

OutputStream* OpenWebStream(RefPtr<AudioDevice> device, Source& source) {
    return new WebStream(std::move(device), source);
}

void FeedWebStreams() {
    for (WebStream* stream : streams)
        stream->KeepFed();
}

}  // namespace platform::web
