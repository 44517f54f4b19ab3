// Music played as it is read: a stream gives the same samples as its file
// decoded whole and converted to the output's format in one go, goes on from
// where it stopped, starts over seamlessly when it repeats, and is silent and
// ended after its end.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "platform/SoundFile.h"
#include "platform/desktop/SoundStream.h"
#include "tests/support/TempFolder.h"
#include "tests/support/TestMedia.h"

namespace {

constexpr int kRate = 44100;
constexpr int kChannels = 2;
// Samples asked for at a time: an odd number of frames, as the mixer's
// pieces need not divide the sound.
constexpr int kPiece = 2 * 499;

// The file decoded whole and converted at once.
std::vector<std::int16_t> ConvertedWhole(const std::string& path) {
    DecodedSound sound;
    EXPECT_TRUE(DecodeSoundFile(path, sound)) << path;
    SDL_AudioStream* converter = SDL_NewAudioStream(AUDIO_S16SYS, Uint8(sound.channels), sound.rate,
                                                    AUDIO_S16SYS, kChannels, kRate);
    SDL_AudioStreamPut(converter, sound.samples.data(), int(sound.samples.size() * 2));
    SDL_AudioStreamFlush(converter);
    std::vector<std::int16_t> converted(size_t(SDL_AudioStreamAvailable(converter)) / 2);
    SDL_AudioStreamGet(converter, converted.data(), int(converted.size() * 2));
    SDL_FreeAudioStream(converter);
    return converted;
}

// Reads the stream in pieces until it ends or count samples have come.
std::vector<std::int16_t> ReadStream(platform::SoundStream& stream, size_t count) {
    std::vector<std::int16_t> samples;
    std::vector<std::int16_t> piece(kPiece);
    for (bool more = true; more && samples.size() < count;) {
        more = stream.Read(piece.data(), kPiece);
        samples.insert(samples.end(), piece.begin(), piece.end());
    }
    return samples;
}

struct Case {
    const char* what;
    std::string path;
};
void PrintTo(const Case& c, std::ostream* out) {
    *out << c.path;
}

class SoundStreamTest : public ::testing::TestWithParam<Case> {};

TEST_P(SoundStreamTest, GivesTheFileConvertedGoesOnAndStartsOverWhenItRepeats) {
    const std::vector<std::int16_t> whole = ConvertedWhole(GetParam().path);
    ASSERT_GT(whole.size(), size_t(4 * kPiece));

    platform::SoundStream stream(GetParam().path, kRate, kChannels);
    ASSERT_TRUE(stream.Play(false));
    std::vector<std::int16_t> once = ReadStream(stream, whole.size() / 2);
    EXPECT_NEAR(stream.Position(), double(once.size() / kChannels) / kRate, 1e-9);
    ASSERT_TRUE(stream.Play(false)) << "played again before its end: it goes on";
    const std::vector<std::int16_t> rest = ReadStream(stream, SIZE_MAX);
    once.insert(once.end(), rest.begin(), rest.end());
    EXPECT_TRUE(stream.Ended());
    ASSERT_GE(once.size() + kPiece, whole.size());
    const auto tail = once.begin() + std::ptrdiff_t(whole.size());
    EXPECT_TRUE(std::all_of(tail, once.end(), [](std::int16_t s) { return s == 0; }))
        << "silence after the end";
    once.resize(whole.size());
    EXPECT_EQ(once, whole);

    ASSERT_TRUE(stream.Play(true)) << "played after its end: it starts over";
    const std::vector<std::int16_t> looped = ReadStream(stream, 2 * whole.size() + kPiece);
    EXPECT_FALSE(stream.Ended());
    ASSERT_GE(looped.size(), 2 * whole.size());
    for (size_t i = 0; i < 2 * whole.size(); ++i) {
        ASSERT_EQ(looped[i], whole[i % whole.size()]) << "sample " << i;
    }
    const double length = double(whole.size() / kChannels) / kRate;
    EXPECT_NEAR(stream.Position(), std::fmod(double(looped.size() / kChannels) / kRate, length),
                1e-3)
        << "a repeating stream's position comes round";
}

std::string WavFile() {
    static TempFolder folder;
    return folder.Write("tone.wav", WavBytes(0.3, kRate)).string();
}

INSTANTIATE_TEST_SUITE_P(
    Files, SoundStreamTest,
    ::testing::Values(Case{"MonoWav", WavFile()},
                      Case{"MonoOgg", std::string(ROZ_DATA_DIR) + "/Audio/logo_antdrop.ogg"},
                      Case{"StereoOgg", std::string(ROZ_DATA_DIR) + "/Audio/wishbox.ogg"}),
    [](const auto& test) { return std::string(test.param.what); });

TEST(SoundStreamFailureTest, AFileThatCannotBeReadDoesNotStart) {
    TempFolder folder;
    platform::SoundStream missing((folder.path() / "missing.ogg").string(), kRate, kChannels);
    EXPECT_FALSE(missing.Play(false));
    platform::SoundStream broken(folder.Write("broken.ogg", "OggS but not really").string(), kRate,
                                 kChannels);
    EXPECT_FALSE(broken.Play(true));
    std::vector<std::int16_t> piece(kPiece, 1);
    EXPECT_FALSE(broken.Read(piece.data(), kPiece));
    EXPECT_TRUE(std::all_of(piece.begin(), piece.end(), [](std::int16_t s) { return s == 0; }));
}

}  // namespace
