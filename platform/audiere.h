// The audio layer: a device, sample sources read from Ogg Vorbis or WAV files,
// music streams and sound effects, all reference counted and held through
// RefPtr. A file that cannot be opened gives a null object. Without an audio
// output the device still opens and everything plays silently on the clock.
#pragma once

#include <utility>

class RefCounted {
  public:
    virtual void ref() = 0;
    virtual void unref() = 0;

  protected:
    virtual ~RefCounted() = default;
};

// What a null pointer's -> reaches: a silent object for streams and effects,
// so that a sound whose file failed to open can be played and stopped like any
// other. Defined below for the types that have one.
template <typename T>
T* SilentStandIn() {
    return nullptr;
}

// Counts one reference for as long as it holds the object.
template <typename T>
class RefPtr {
  public:
    RefPtr(T* held = nullptr) : object(held) { Acquire(); }
    RefPtr(const RefPtr& other) : object(other.object) { Acquire(); }
    RefPtr(RefPtr&& other) noexcept : object(std::exchange(other.object, nullptr)) {}
    ~RefPtr() { Drop(); }
    RefPtr& operator=(RefPtr other) noexcept {
        std::swap(object, other.object);
        return *this;
    }

    T* get() const { return object; }
    T* operator->() const { return object ? object : SilentStandIn<T>(); }
    explicit operator bool() const { return object != nullptr; }
    bool operator==(std::nullptr_t) const { return object == nullptr; }

  private:
    void Acquire() {
        if (object)
            object->ref();
    }
    void Drop() {
        if (object)
            object->unref();
    }
    T* object;
};

enum FileFormat { FF_AUTODETECT = 0, FF_WAV, FF_OGG };
enum SoundEffectType { SINGLE = 0, MULTIPLE = 1 };

// Decoded audio, ready to be opened as a sound or an effect.
class SampleSource : public RefCounted {
  public:
    // The name the source was opened with, as the game wrote it.
    virtual const char* getName() = 0;
    // Length in seconds.
    virtual double getLength() = 0;
};

class OutputStream : public RefCounted {
  public:
    // Carries on from where stop left it, unless it is already playing; a
    // stream that has played to its end starts again from the beginning.
    virtual void play() = 0;
    // Halts the stream and keeps its position.
    virtual void stop() = 0;
    virtual bool isPlaying() = 0;
    virtual void setRepeat(bool repeat) = 0;
    virtual bool getRepeat() = 0;
    // Volumes above 1.0 play louder; the mix bends its loudest peaks below
    // full scale rather than clipping them.
    virtual void setVolume(float volume) = 0;
    virtual float getVolume() = 0;
    virtual void setPitchShift(float shift) = 0;
    virtual float getPitchShift() = 0;
};

class SoundEffect : public RefCounted {
  public:
    // MULTIPLE starts another overlapping instance; SINGLE restarts its one.
    virtual void play() = 0;
    virtual void stop() = 0;
    virtual void setVolume(float volume) = 0;
    virtual float getVolume() = 0;
};

class AudioDevice : public RefCounted {};

template <>
OutputStream* SilentStandIn<OutputStream>();
template <>
SoundEffect* SilentStandIn<SoundEffect>();

using AudioDevicePtr = RefPtr<AudioDevice>;
using SampleSourcePtr = RefPtr<SampleSource>;
using OutputStreamPtr = RefPtr<OutputStream>;
using SoundEffectPtr = RefPtr<SoundEffect>;

// name and parameters null: the default device.
AudioDevice* AdrOpenDevice(const char* name = nullptr, const char* parameters = nullptr);
// Paths may use "\" as the separator.
SampleSource* AdrOpenSampleSource(const char* filename, FileFormat format = FF_AUTODETECT);
OutputStream* AdrOpenSound(AudioDevice* device, SampleSource* source, bool streaming);
SoundEffect* AdrOpenSoundEffect(AudioDevice* device, SampleSource* source, SoundEffectType type);
