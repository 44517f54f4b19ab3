// Audio without an output: each stream knows from the engine clock whether it
// is still playing, so the game behaves as it would with sound.
#include <algorithm>
#include <cmath>

#include "platform/core/AudioCore.h"
#include "platform/core/EngineCore.h"

namespace platform {
namespace {

// Nothing signals the end of a sound: `started` is the clock time at which it stood at 0, and the
// position and the end follow from it. `playing` stays true after a sound has run out; only stop()
// clears it.
class SimulatedStream : public Stream {
  public:
    SimulatedStream(RefPtr<AudioDevice> owner, Source& source)
        : Stream(source.getName()), device(std::move(owner)), length(source.getLength()) {}

    void play() override {
        if (isPlaying())
            return;
        double from = Position();
        // A sound that ran out reports its full length as its position, so it begins again at 0,
        // while a stopped one resumes where it was.
        if (from >= length)
            from = 0;
        // Dating the start back makes the elapsed time equal the resume point: resuming at 3 s
        // when the clock reads 50 gives 47.
        started = ClockNow() - from;
        playing = true;
        RecordPlay(Name());
    }
    void stop() override {
        // Read before `playing` is cleared, since Position() then returns `stoppedAt` itself.
        stoppedAt = Position();
        playing = false;
    }
    bool isPlaying() override { return playing && (repeat || ClockNow() < started + length); }
    void setRepeat(bool on) override {
        // Switching repeat off lets the pass in progress play to its end.
        if (repeat && !on && playing && length > 0) {
            // Moves the start on by the whole passes done: with length 10, start 100 and clock 125
            // it becomes 120, so the sound ends at 130. Unmoved, its end would be 110, already
            // past.
            started += std::floor((ClockNow() - started) / length) * length;
        }
        repeat = on;
    }
    bool getRepeat() override { return repeat; }
    void setVolume(float v) override { volume = v; }
    float getVolume() override { return volume; }
    void setPitchShift(float shift) override { pitch = shift; }
    float getPitchShift() override { return pitch; }

    double Position() override {
        if (!playing)
            return stoppedAt;
        const double elapsed = ClockNow() - started;
        if (repeat && length > 0)
            return std::fmod(elapsed, length);
        return std::min(elapsed, length);
    }

  private:
    RefPtr<AudioDevice> device;
    double length;
    double started = 0;
    double stoppedAt = 0;
    bool playing = false;
    bool repeat = false;
    float volume = 1.0f;
    float pitch = 1.0f;
};

class SimulatedEffect : public Counted<SoundEffect> {
  public:
    SimulatedEffect(RefPtr<AudioDevice> owner, Source& source)
        : device(std::move(owner)), name(source.getName()) {}

    // No clock is kept for an effect: playing one only records its name, so stop() has nothing to
    // end.
    void play() override { RecordPlay(name); }
    void stop() override {}
    void setVolume(float v) override { volume = v; }
    float getVolume() override { return volume; }

  private:
    RefPtr<AudioDevice> device;
    std::string name;
    float volume = 1.0f;
};

class SimulatedDevice : public Device {
  public:
    OutputStream* OpenStream(Source& source) override { return new SimulatedStream(this, source); }
    SoundEffect* OpenEffect(Source& source, SoundEffectType) override {
        return new SimulatedEffect(this, source);
    }
};

}  // namespace

Device* OpenSimulatedDevice() {
    return new SimulatedDevice;
}

}  // namespace platform
