/*
 * Connects the public audio calls to whichever device is open and keeps the lists behind the
 * traces. The open calls turn bad arguments into null and otherwise dispatch to the device's
 * virtual methods. Streams list themselves while they exist, and RecordPlay fills a log that
 * Audio_TakePlayLog empties. Neither list takes a lock here, so callers must not use them from two
 * threads at once.
 */
#include "platform/core/AudioCore.h"

#include <deque>
#include <vector>

#include "platform/AudioTrace.h"
#include "platform/core/EngineCore.h"

namespace platform {
namespace {
// Nobody drains the log in a normal game; keep only the latest plays.
constexpr size_t kPlayLogLimit = 4096;
std::deque<PlayRecord> playLog;
// Plain pointers that count no reference, so being listed does not keep a stream alive; the
// destructor takes it out.
std::vector<Stream*> openStreams;
}  // namespace

Stream::Stream(std::string fileName) : name(std::move(fileName)) {
    openStreams.push_back(this);
}

Stream::~Stream() {
    std::erase(openStreams, this);
}

void RecordPlay(const std::string& name) {
    // Play 4097 pushes out the first, so an undrained log stays at its limit.
    if (playLog.size() == kPlayLogLimit)
        playLog.pop_front();
    playLog.push_back(PlayRecord{ClockNow(), name});
}

}  // namespace platform

namespace {
class SilentStream : public OutputStream {
  public:
    // Counting does nothing because one static object serves every null pointer and must never be
    // deleted.
    void ref() override {}
    void unref() override {}
    void play() override {}
    void stop() override {}
    bool isPlaying() override { return false; }
    void setRepeat(bool) override {}
    bool getRepeat() override { return false; }
    void setVolume(float) override {}
    float getVolume() override { return 0; }
    void setPitchShift(float) override {}
    float getPitchShift() override { return 1; }
};

class SilentEffect : public SoundEffect {
  public:
    void ref() override {}
    void unref() override {}
    void play() override {}
    void stop() override {}
    void setVolume(float) override {}
    float getVolume() override { return 0; }
};
}  // namespace

template <>
OutputStream* SilentStandIn<OutputStream>() {
    static SilentStream silent;
    return &silent;
}

template <>
SoundEffect* SilentStandIn<SoundEffect>() {
    static SilentEffect silent;
    return &silent;
}

std::vector<PlayRecord> Audio_TakePlayLog() {
    std::vector<PlayRecord> plays(platform::playLog.begin(), platform::playLog.end());
    platform::playLog.clear();
    return plays;
}

std::vector<StreamRecord> Audio_PlayingStreams() {
    std::vector<StreamRecord> playing;
    for (platform::Stream* stream : platform::openStreams) {
        if (stream->isPlaying())
            playing.push_back({stream->Name(), float(stream->Position()), stream->getVolume()});
    }
    return playing;
}

SampleSource* AdrOpenSampleSource(const char* filename, FileFormat) {
    double length = 0;
    // Reading the length doubles as the check that the file can be used.
    if (!filename || !ReadSoundLength(filename, length))
        return nullptr;
    // Starts with no references: the RefPtr that receives it takes the first, and the last one to
    // let go deletes it.
    return new platform::Source(filename, length);
}

OutputStream* AdrOpenSound(AudioDevice* device, SampleSource* source, bool) {
    if (!device || !source)
        return nullptr;
    // The casts are unchecked, so both objects must be of the platform's own classes.
    return static_cast<platform::Device*>(device)->OpenStream(
        *static_cast<platform::Source*>(source));
}

SoundEffect* AdrOpenSoundEffect(AudioDevice* device, SampleSource* source, SoundEffectType type) {
    if (!device || !source)
        return nullptr;
    return static_cast<platform::Device*>(device)->OpenEffect(
        *static_cast<platform::Source*>(source), type);
}
