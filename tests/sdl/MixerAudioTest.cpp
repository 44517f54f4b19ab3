// The audio layer on the real mixer, with SDL's dummy output (set by the test
// runner), and its silent fallback when no output opens.
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "platform/audiere.h"
#include "tests/support/TempFolder.h"
#include "tests/support/TestMedia.h"

namespace {

class MixerAudioTest : public ::testing::Test {
  protected:
    MixerAudioTest() {
        folder.Write("short.wav", WavBytes(0.05, 44100));
        folder.Write("long.wav", WavBytes(2.0, 44100));
        device = AdrOpenDevice(nullptr, nullptr);
    }
    SampleSourcePtr Source(const char* name) {
        return AdrOpenSampleSource((folder.path() / name).c_str());
    }
    OutputStreamPtr Stream(const char* name) {
        return AdrOpenSound(device.get(), Source(name).get(), false);
    }
    SoundEffectPtr Effect(const char* name, SoundEffectType type) {
        return AdrOpenSoundEffect(device.get(), Source(name).get(), type);
    }

    TempFolder folder;
    AudioDevicePtr device;
};

TEST_F(MixerAudioTest, MultipleEffectsOverlapAndASingleOneRestarts) {
    SoundEffectPtr multiple = Effect("long.wav", MULTIPLE);
    multiple->play();
    multiple->play();
    EXPECT_EQ(Mix_Playing(-1), 2);
    multiple->stop();
    EXPECT_EQ(Mix_Playing(-1), 0);

    SoundEffectPtr single = Effect("long.wav", SINGLE);
    single->play();
    single->play();
    EXPECT_EQ(Mix_Playing(-1), 1);
}

TEST_F(MixerAudioTest, APlayingStreamKeepsPlayingAndStopsAtItsEnd) {
    OutputStreamPtr stream = Stream("short.wav");
    stream->setVolume(5.0f);  // louder than full scale is accepted
    stream->play();
    stream->play();
    EXPECT_EQ(Mix_Playing(-1), 1);
    EXPECT_TRUE(stream->isPlaying());
    EXPECT_EQ(stream->getVolume(), 5.0f);
    // The dummy output consumes sound in real time; wait generously for the end.
    for (int waited = 0; stream->isPlaying() && waited < 500; ++waited) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    EXPECT_FALSE(stream->isPlaying());
}

TEST_F(MixerAudioTest, ARepeatingStreamPlaysOnUntilStopped) {
    OutputStreamPtr stream = Stream("short.wav");
    stream->setRepeat(true);
    stream->play();
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    EXPECT_TRUE(stream->isPlaying());
    stream->stop();
    EXPECT_FALSE(stream->isPlaying());
}

TEST_F(MixerAudioTest, ReleasingAPlayingSoundSilencesIt) {
    Stream("long.wav")->play();
    EXPECT_EQ(Mix_Playing(-1), 0);
}

// Run with an audio driver that does not exist: the device opens silent and
// sounds still keep their state.
TEST(NoAudioOutputTest, TheDeviceOpensSilentAndSoundsStillWork) {
    TempFolder folder;
    folder.Write("tone.wav", WavBytes(0.1));
    AudioDevicePtr device = AdrOpenDevice(nullptr, nullptr);
    ASSERT_TRUE(device);
    SampleSourcePtr source = AdrOpenSampleSource((folder.path() / "tone.wav").c_str());
    OutputStreamPtr stream = AdrOpenSound(device.get(), source.get(), false);
    ASSERT_TRUE(stream);
    stream->play();
    EXPECT_TRUE(stream->isPlaying());
    stream->setVolume(2.0f);
    EXPECT_EQ(stream->getVolume(), 2.0f);
}

}  // namespace
