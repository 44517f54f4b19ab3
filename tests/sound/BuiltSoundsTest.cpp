// The sound files the build made, checked as the game will hear them:
// decoded through the game's own audio layer.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <map>
#include <string>

#include "assets/AssetManifest.h"
#include "platform/Paths.h"
#include "platform/SoundFile.h"
#include "platform/audiere.h"

namespace {

constexpr double kFullScale = 32768.0;

std::string BuiltPath(std::string_view path) {
    return std::string(ROZ_DATA_DIR) + "/" + NativePath(std::string(path));
}

// The sounds the game plays louder than as recorded (the intro's bank).
float GameVolumeOf(std::string_view path) {
    static const std::map<std::string_view, float> kLoud{{"Audio\\utbrott.ogg", 5.0f},
                                                         {"Audio\\wishbox.ogg", 4.0f},
                                                         {"Audio\\Untitled_mixdown.ogg", 2.0f}};
    const auto loud = kLoud.find(path);
    return loud == kLoud.end() ? 1.0f : loud->second;
}

// One channel of a decoded sound, as fractions of full scale.
std::vector<double> Channel(const DecodedSound& sound, int channel) {
    std::vector<double> samples;
    for (std::size_t i = std::size_t(channel); i < sound.samples.size();
         i += std::size_t(sound.channels)) {
        samples.push_back(sound.samples[i] / kFullScale);
    }
    return samples;
}

// Every built sound decoded once for all the tests below.
class BuiltSoundsTest : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        decoded = new std::map<std::string_view, DecodedSound>;
        for (const manifest::Sound& sound : manifest::kSounds) {
            DecodeSoundFile(BuiltPath(sound.path), (*decoded)[sound.path]);
        }
    }
    static void TearDownTestSuite() {
        delete decoded;
        decoded = nullptr;
    }
    static const DecodedSound& Decoded(std::string_view path) { return decoded->at(path); }

    static std::map<std::string_view, DecodedSound>* decoded;
};

std::map<std::string_view, DecodedSound>* BuiltSoundsTest::decoded = nullptr;

TEST_F(BuiltSoundsTest, EverySoundOfTheBanksOpensThroughTheAudioLayer) {
    for (const manifest::Sound& sound : manifest::kSounds) {
        const DecodedSound& decodedSound = Decoded(sound.path);
        ASSERT_FALSE(decodedSound.samples.empty()) << sound.path;
        EXPECT_EQ(decodedSound.rate, 44100) << sound.path;
        EXPECT_TRUE(decodedSound.channels == 1 || decodedSound.channels == 2) << sound.path;
        SampleSourcePtr source = AdrOpenSampleSource(BuiltPath(sound.path).c_str());
        ASSERT_TRUE(source) << sound.path;
        EXPECT_NEAR(source->getLength(), decodedSound.Seconds(), 0.001) << sound.path;
    }
}

TEST_F(BuiltSoundsTest, LengthsFitWhatTheSoundsAreFor) {
    struct Range {
        double shortest, longest;
    };
    const std::map<manifest::SoundRole, Range> kRanges{{manifest::SoundRole::Effect, {0.05, 2.0}},
                                                       {manifest::SoundRole::OneShot, {1.0, 10.0}},
                                                       {manifest::SoundRole::Loop, {20.0, 60.0}}};
    for (const manifest::Sound& sound : manifest::kSounds) {
        const Range range = kRanges.at(sound.role);
        const double seconds = Decoded(sound.path).Seconds();
        EXPECT_GE(seconds, range.shortest) << sound.path;
        EXPECT_LE(seconds, range.longest) << sound.path;
    }
}

// The intro plays these at the start of a stretch of its timeline; each must
// last through it (the logo sound would otherwise start again mid-march).
TEST_F(BuiltSoundsTest, IntroSoundsLastThroughTheirPartOfTheStory) {
    const std::pair<std::string_view, double> kStretches[] = {
        {"Audio\\logo.ogg", 7.36},               // the ants carry the box across
        {"Audio\\logo_dropdown.ogg", 2.4},       // the black bars slide in
        {"Audio\\wishbox.ogg", 2.55},            // the caption fades in
        {"Audio\\utbrott.ogg", 4.3},             // the eruption
        {"Audio\\monster2_transform.ogg", 4.5},  // the first creature's three steps
        {"Audio\\monster1_transform.ogg", 4.5},  // the second creature's three steps
    };
    for (const auto& [path, seconds] : kStretches) {
        EXPECT_GE(Decoded(path).Seconds(), seconds) << path;
    }
}

TEST_F(BuiltSoundsTest, EverySoundIsClearlyAudibleAndNoneClipsAtItsGameVolume) {
    for (const manifest::Sound& sound : manifest::kSounds) {
        const DecodedSound& decodedSound = Decoded(sound.path);
        int peak = 0;
        for (std::int16_t sample : decodedSound.samples)
            peak = std::max(peak, std::abs(int(sample)));
        const double heard = peak / kFullScale * GameVolumeOf(sound.path);
        EXPECT_LT(heard, 1.0) << sound.path;
        EXPECT_GT(heard, 0.25) << sound.path;
    }
}

// Room for a few sounds at once: the loudest effects peak at -6 dBFS, and the
// music and the ambiences stay below them.
TEST_F(BuiltSoundsTest, EffectsPeakAtMinusSixDecibelsAndTheMusicBelowThem) {
    constexpr double kLoudestEffect = 0.5;
    double loudestEffect = 0;
    for (const manifest::Sound& sound : manifest::kSounds) {
        int peak = 0;
        for (std::int16_t sample : Decoded(sound.path).samples)
            peak = std::max(peak, std::abs(int(sample)));
        const double heard = peak / kFullScale * GameVolumeOf(sound.path);
        EXPECT_LT(heard, kLoudestEffect * 1.06) << sound.path << " (the codec's overshoot allowed)";
        if (sound.role == manifest::SoundRole::Loop) {
            EXPECT_LT(heard, kLoudestEffect) << sound.path;
        } else {
            loudestEffect = std::max(loudestEffect, heard);
        }
    }
    EXPECT_GT(loudestEffect, kLoudestEffect * 0.95);
}

TEST_F(BuiltSoundsTest, NoSoundHasADcOffset) {
    for (const manifest::Sound& sound : manifest::kSounds) {
        const DecodedSound& decodedSound = Decoded(sound.path);
        for (int c = 0; c < decodedSound.channels; ++c) {
            const std::vector<double> samples = Channel(decodedSound, c);
            double sum = 0;
            for (double sample : samples)
                sum += sample;
            EXPECT_LT(std::fabs(sum / double(samples.size())), 0.002)
                << sound.path << " channel " << c;
        }
    }
}

// A sound played once must not click as it starts or stops.
TEST_F(BuiltSoundsTest, OneOffSoundsStartAndEndInSilence) {
    for (const manifest::Sound& sound : manifest::kSounds) {
        if (sound.role == manifest::SoundRole::Loop)
            continue;
        const DecodedSound& decodedSound = Decoded(sound.path);
        for (int c = 0; c < decodedSound.channels; ++c) {
            const std::vector<double> samples = Channel(decodedSound, c);
            EXPECT_LT(std::fabs(samples.front()), 0.02) << sound.path;
            EXPECT_LT(std::fabs(samples.back()), 0.02) << sound.path;
        }
    }
}

// Played on repeat, the last sample runs into the first: that step must look
// like any other step nearby, not a click. The floor allows for the codec's
// own noise in very smooth passages.
TEST_F(BuiltSoundsTest, LoopsRunFromTheirEndIntoTheirStartWithoutAClick) {
    const std::size_t near = 441;  // 10 ms either side of the seam
    for (const manifest::Sound& sound : manifest::kSounds) {
        if (sound.role != manifest::SoundRole::Loop)
            continue;
        const DecodedSound& decodedSound = Decoded(sound.path);
        for (int c = 0; c < decodedSound.channels; ++c) {
            const std::vector<double> samples = Channel(decodedSound, c);
            const std::size_t last = samples.size() - 1;
            double largestNearby = 0;
            for (std::size_t i = 1; i <= near; ++i) {
                largestNearby = std::max(largestNearby, std::fabs(samples[i] - samples[i - 1]));
                largestNearby =
                    std::max(largestNearby, std::fabs(samples[last - i + 1] - samples[last - i]));
            }
            const double seam = std::fabs(samples.front() - samples.back());
            EXPECT_LE(seam, std::max(2.0 * largestNearby, 0.004)) << sound.path << " channel " << c;
        }
    }
}

}  // namespace
