/*
 * Plays short generated sounds through the audio interface and checks their names, lengths, ends,
 * positions, volumes and logged starts. The fixture writes a tone into a temporary folder and
 * makes that the working folder, so the relative names in the tests resolve there. Sounds advance
 * with the engine clock in frames of 10 ms, which puts their starts and ends on known frames. Most
 * checks therefore record something per frame and look at chosen frame numbers afterwards.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "platform/AudioTrace.h"
#include "platform/audiere.h"
#include "tests/support/TempFolder.h"
#include "tests/support/TestEngine.h"
#include "tests/support/TestMedia.h"

namespace {

// A half-second sound on the headless backend, whose audio keeps time by the
// engine clock.
class AudioTest : public ::testing::Test {
  protected:
    AudioTest() {
        folder.Write("Audio\\tone.wav", WavBytes(0.5));
        device = AdrOpenDevice(nullptr, nullptr);
        // Throws away the plays logged so far, which would otherwise upset the exact counts the
        // tests expect.
        Audio_TakePlayLog();
    }

    OutputStreamPtr OpenStream() {
        SampleSourcePtr source = AdrOpenSampleSource("Audio\\tone.wav");
        // The source is released on return, so the stream has to go on without the caller holding
        // it.
        return AdrOpenSound(device.get(), source.get(), false);
    }

    // Runs frames, asking each frame whether the stream plays.
    std::vector<bool> PlayingPerFrame(const OutputStreamPtr& stream, int frames) {
        std::vector<bool> playing;
        // Returning false keeps the loop going, so the result has one entry per frame and its
        // index is the frame number.
        engine.RunFrames(frames, [&](int) {
            playing.push_back(stream->isPlaying());
            return false;
        });
        return playing;
    }

    // The order of these members matters: inFolder takes its path from folder, and destruction
    // runs backwards, so the device goes before the engine and the working folder is left before
    // the temporary one goes.
    TempFolder folder;
    WorkingFolder inFolder{folder.path()};
    TestEngine engine;
    AudioDevicePtr device;
};

TEST_F(AudioTest, ASourceKnowsItsNameAndLength) {
    SampleSourcePtr source = AdrOpenSampleSource("Audio\\tone.wav");
    ASSERT_TRUE(source);
    EXPECT_STREQ(source->getName(), "Audio\\tone.wav");
    EXPECT_NEAR(source->getLength(), 0.5, 1e-3);
}

TEST_F(AudioTest, FilesThatCannotBeOpenedGiveNullObjectsThatPlaySilently) {
    // Starts with the four-byte mark of a real Ogg file, so looking at the mark alone would not
    // reject it.
    folder.Write("Audio\\broken.ogg", "OggS but not really");
    for (const char* name : {"Audio\\missing.ogg", "Audio\\broken.ogg"}) {
        SampleSourcePtr source = AdrOpenSampleSource(name);
        EXPECT_FALSE(source) << name;
        OutputStreamPtr stream = AdrOpenSound(device.get(), source.get(), false);
        SoundEffectPtr effect = AdrOpenSoundEffect(device.get(), source.get(), MULTIPLE);
        EXPECT_FALSE(stream);
        EXPECT_FALSE(effect);
        // Both pointers are null here, yet calls through them must do nothing and isPlaying must
        // answer false, so a missing sound needs no check by the caller.
        stream->play();
        effect->play();
        stream->stop();
        EXPECT_FALSE(stream->isPlaying());
    }
    EXPECT_TRUE(Audio_TakePlayLog().empty());
}

TEST_F(AudioTest, ANonRepeatingStreamStopsAtItsEnd) {
    OutputStreamPtr stream = OpenStream();
    stream->play();
    // Play came at time 0 and frame k reads the clock at (k + 1) * 0.01 s, so index 48 is 0.49 s
    // and index 50 is 0.51 s. Index 49 falls right on the end and is left unchecked.
    const std::vector<bool> playing = PlayingPerFrame(stream, 60);
    EXPECT_TRUE(playing[0]);
    EXPECT_TRUE(playing[48]);
    EXPECT_FALSE(playing[50]) << "0.5 s after the start";
    EXPECT_FALSE(playing[59]);
}

TEST_F(AudioTest, PlayOnAPlayingStreamKeepsItPlayingAndAnEndedOneStartsAgain) {
    OutputStreamPtr stream = OpenStream();
    std::vector<bool> playing;
    engine.RunFrames(120, [&](int) {
        stream->play();  // as the level music gets every frame
        playing.push_back(stream->isPlaying());
        return false;
    });
    // Play comes before the question in each frame, so even the frame in which the sound has ended
    // reports it playing again.
    EXPECT_TRUE(std::all_of(playing.begin(), playing.end(), [](bool p) { return p; }));
    // A play that finds the stream still playing adds no record; only real starts count over these
    // 1.2 s.
    EXPECT_EQ(Audio_TakePlayLog().size(), 3u) << "started at 0 s, 0.5 s and 1.0 s";
}

TEST_F(AudioTest, ARepeatingStreamPlaysUntilStopped) {
    OutputStreamPtr stream = OpenStream();
    stream->setRepeat(true);
    EXPECT_TRUE(stream->getRepeat());
    stream->play();
    // 200 frames are 2 s, four times the length of the tone.
    EXPECT_TRUE(PlayingPerFrame(stream, 200).back());
    stream->stop();
    EXPECT_FALSE(stream->isPlaying());
}

// Where each stream that plays stands, by its file name.
std::map<std::string, double> Positions() {
    std::map<std::string, double> positions;
    // One position is kept per name: if two streams of the same file played at once, the later in
    // the list would replace the earlier.
    for (const StreamRecord& stream : Audio_PlayingStreams())
        positions[stream.name] = stream.position;
    return positions;
}

TEST_F(AudioTest, AStoppedStreamCarriesOnWhereItStoppedUnlessItHadPlayedToItsEnd) {
    folder.Write("Audio\\long.wav", WavBytes(4.0));
    struct Case {
        bool repeat;
        int stopFrame;     // stopped at the end of this frame; played again 50 frames on
        double resumesAt;  // seconds into the sound
        double endsAfter;  // seconds after the second play; 0: plays on
    };
    // Positions follow from 10 ms frames: stopped at frame 550, the sound has run 5.5 s, which
    // less one pass of 4 s leaves 1.5 s.
    const Case cases[] = {
        {false, 100, 1.0, 3.0},
        {true, 100, 1.0, 0},
        {true, 550, 1.5, 0},   // in its second pass
        {false, 450, 0, 4.0},  // played to its end at 4 s: from the beginning again
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("stopped at frame " + std::to_string(c.stopFrame) +
                     (c.repeat ? ", repeating" : ""));
        SampleSourcePtr source = AdrOpenSampleSource("Audio\\long.wav");
        OutputStreamPtr stream = AdrOpenSound(device.get(), source.get(), false);
        stream->setRepeat(c.repeat);
        const int resumeFrame = c.stopFrame + 50;
        std::map<int, double> positions;
        std::vector<bool> playing;
        engine.RunFrames(resumeFrame + 500, [&](int k) {
            if (k == 0 || k == resumeFrame)
                stream->play();
            // Read after a play but before a stop, so the resuming frame already shows where the
            // sound took up again.
            if (const auto now = Positions(); now.contains("Audio\\long.wav"))
                positions[k] = now.at("Audio\\long.wav");
            if (k == c.stopFrame)
                stream->stop();
            playing.push_back(stream->isPlaying());
            return false;
        });
        EXPECT_FALSE(playing[size_t(c.stopFrame + 1)]);
        // Indexing the map below would insert 0 for a missing frame, and 0 is just what the last
        // case expects, so presence is asserted first.
        ASSERT_TRUE(positions.contains(resumeFrame));
        EXPECT_NEAR(positions[resumeFrame], c.resumesAt, 1e-4);
        EXPECT_NEAR(positions[resumeFrame + 20], c.resumesAt + 0.2, 1e-4);
        if (c.endsAfter > 0) {
            // For the first case this is 150 + 300 = 450; the frames on either side are checked,
            // not the one on the boundary.
            const int end = resumeFrame + int(c.endsAfter * 100);
            EXPECT_TRUE(playing[size_t(end - 1)]);
            EXPECT_FALSE(playing[size_t(end + 1)]);
        } else {
            EXPECT_TRUE(playing.back());
        }
    }
}

TEST_F(AudioTest, VolumeReadsBackAsSetAboveOneToo) {
    OutputStreamPtr stream = OpenStream();
    EXPECT_EQ(stream->getVolume(), 1.0f);
    for (float volume : {0.0f, 0.3f, 2.0f, 5.0f}) {
        stream->setVolume(volume);
        EXPECT_EQ(stream->getVolume(), volume);
    }
    stream->setPitchShift(1.0f);
    EXPECT_EQ(stream->getPitchShift(), 1.0f);
}

TEST_F(AudioTest, EveryEffectPlayIsRecordedWithItsTime) {
    SampleSourcePtr source = AdrOpenSampleSource("Audio\\tone.wav");
    SoundEffectPtr effect = AdrOpenSoundEffect(device.get(), source.get(), MULTIPLE);
    source = nullptr;  // the effect keeps what it needs
    engine.RunFrames(3, [&](int k) {
        // Plays fall in frames 1 and 2, whose clock reads 0.02 s and 0.03 s.
        if (k > 0)
            effect->play();
        return false;
    });
    const std::vector<PlayRecord> plays = Audio_TakePlayLog();
    ASSERT_EQ(plays.size(), 2u);
    EXPECT_EQ(plays[0].name, "Audio\\tone.wav");
    EXPECT_NEAR(plays[0].time, 0.02, 1e-6);
    EXPECT_NEAR(plays[1].time, 0.03, 1e-6);
}

}  // namespace
