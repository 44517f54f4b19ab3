// The audio layer on the real mixer, with SDL's dummy output or its disk
// output (set by the test runner), and its silent fallback when no output
// opens.
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <thread>
#include <vector>

#include "platform/AudioTrace.h"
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

TEST_F(MixerAudioTest, MoreOverlappingEffectsThanTheMixerHadChannelsAllPlay) {
    SoundEffectPtr effect = Effect("long.wav", MULTIPLE);
    for (int i = 0; i < 150; ++i)
        effect->play();
    EXPECT_EQ(Mix_Playing(-1), 150);
    OutputStreamPtr stream = Stream("long.wav");
    stream->play();
    EXPECT_TRUE(stream->isPlaying());
    effect->stop();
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

// Run with SDL's disk output (set by the test runner), which writes what the
// mixer hears to a file: a stream whose samples count up tells by its value
// where in the stream each output sample came from.
class MixerCaptureTest : public ::testing::Test {
  protected:
    static constexpr int kRate = 44100;
    static constexpr int kFirstValue = 1000;
    static constexpr int kFramesPerStep = 10;

    // The stream frame a sample of the counting stream came from.
    static int FrameOf(std::int16_t value) { return (value - kFirstValue) * kFramesPerStep; }

    static std::string CountingWav(double seconds) {
        std::vector<std::int16_t> samples(std::size_t(seconds * kRate));
        for (std::size_t i = 0; i < samples.size(); ++i)
            samples[i] = std::int16_t(kFirstValue + int(i) / kFramesPerStep);
        return WavBytes(samples, kRate);
    }

    // Waits until the stream's play head is past the given second.
    static void PlayUntil(double seconds) {
        for (int waited = 0; waited < 1000; ++waited) {
            const std::vector<StreamRecord> playing = Audio_PlayingStreams();
            if (!playing.empty() && playing[0].position >= seconds)
                return;
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        FAIL() << "the stream never reached " << seconds << " s";
    }

    // The left channel of everything the output was given.
    static std::vector<std::int16_t> Captured() {
        std::ifstream file(std::getenv("SDL_DISKAUDIOFILE"), std::ios::binary);
        std::vector<std::int16_t> left;
        for (std::int16_t frame[2]; file.read(reinterpret_cast<char*>(frame), sizeof frame);)
            left.push_back(frame[0]);
        return left;
    }

    TempFolder folder;
};

TEST_F(MixerCaptureTest, AStreamStoppedAfterOneSecondCarriesOnFromThereWhenPlayedAgain) {
    folder.Write("counting.wav", CountingWav(4.0));
    {
        AudioDevicePtr device = AdrOpenDevice(nullptr, nullptr);
        SampleSourcePtr source = AdrOpenSampleSource((folder.path() / "counting.wav").c_str());
        OutputStreamPtr stream = AdrOpenSound(device.get(), source.get(), false);
        stream->play();
        PlayUntil(1.0);
        stream->stop();
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        stream->play();
        PlayUntil(1.5);
    }  // the output closes with the last device
    const std::vector<std::int16_t> left = Captured();
    const auto heard = [](std::int16_t v) { return v != 0; };
    const auto start = std::find_if(left.begin(), left.end(), heard);
    const auto pause = std::find(start, left.end(), 0);
    const auto resumed = std::find_if(pause, left.end(), heard);
    ASSERT_NE(resumed, left.end()) << "no second stretch of sound";
    EXPECT_NEAR(FrameOf(*start), 0, kFramesPerStep) << "the first play starts at the start";
    const int stoppedAt = FrameOf(*(pause - 1)), resumedAt = FrameOf(*resumed);
    EXPECT_GE(stoppedAt, kRate - 2 * kFramesPerStep) << "played for a second";
    EXPECT_LT(stoppedAt, 2 * kRate) << "and was stopped soon after";
    EXPECT_NEAR(resumedAt, stoppedAt, 2 * kFramesPerStep) << "carries on where it stopped";
    EXPECT_GE(resumed - pause, kRate / 10) << "silent while stopped";
    EXPECT_NEAR(FrameOf(resumed[kRate / 4]), resumedAt + kRate / 4, 2 * kFramesPerStep)
        << "and plays on from there";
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
