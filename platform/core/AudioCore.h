// The parts of the audio layer that both backends share: reference counting,
// sample sources, the device interface the open calls dispatch to, the
// simulated device and the play log.
#pragma once

#include <memory>
#include <string>

#include "platform/SoundFile.h"
#include "platform/audiere.h"

namespace platform {

// An audio object that deletes itself when its last reference goes.
template <typename Interface>
class Counted : public Interface {
  public:
    void ref() override { ++references; }
    void unref() override {
        if (--references == 0)
            delete this;
    }

  private:
    int references = 0;
};

class Source : public Counted<SampleSource> {
  public:
    Source(std::string fileName, double seconds) : name(std::move(fileName)), length(seconds) {}
    const char* getName() override { return name.c_str(); }
    double getLength() override { return length; }

  private:
    std::string name;
    double length;
};

// A music stream of either backend. Each one is listed while it exists, so
// that a trace can tell what is heard. stop keeps the position and play
// carries on from there, except that a stream played to its end (without
// repeat) starts again from its beginning.
class Stream : public Counted<OutputStream> {
  public:
    explicit Stream(std::string fileName);
    ~Stream() override;
    Stream(const Stream&) = delete;
    Stream& operator=(const Stream&) = delete;

    const std::string& Name() const { return name; }
    // Seconds into the sound: where it plays now, or where play carries on.
    virtual double Position() = 0;

  private:
    std::string name;
};

class Device : public Counted<AudioDevice> {
  public:
    virtual OutputStream* OpenStream(Source& source) = 0;
    virtual SoundEffect* OpenEffect(Source& source, SoundEffectType type) = 0;
};

// A device that plays nothing but keeps every stream's state on the engine clock.
Device* OpenSimulatedDevice();

void RecordPlay(const std::string& name);

}  // namespace platform
