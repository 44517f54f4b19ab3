// WAV files are read by the game itself: the sample formats it knows come out
// as 16-bit samples, a data chunk cut short keeps its whole frames, and any
// other damage, or a format it does not know, is refused without reading
// beyond the bytes.
#include <gtest/gtest.h>

#include <cctype>
#include <cstdint>
#include <cstring>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/WavFile.h"

namespace {

using namespace std::string_literals;

// Lowest byte first: Le(100, 4) gives 64 00 00 00 in hex. Bytes above size are dropped, and size
// must not exceed 4, as shifting a 32-bit value further is undefined.
std::string Le(std::uint32_t value, int size) {
    std::string bytes;
    for (int i = 0; i < size; ++i)
        bytes += char((value >> (8 * i)) & 0xFF);
    return bytes;
}

// The size counts the body without its padding: "odd" is written with size 3 but takes four bytes.
// The pad needs the s suffix, since a plain "\0" would become an empty string. The name must have
// four characters.
std::string Chunk(const std::string& name, const std::string& body) {
    return name + Le(std::uint32_t(body.size()), 4) + body + (body.size() % 2 ? "\0"s : "");
}

// Cases fill these by position and leave out the rest, so {1, 9} means nine channels with the
// default rate and bits; reordering the fields would silently change the cases.
struct FormatFields {
    std::uint16_t tag = 1;
    std::uint16_t channels = 1;
    std::uint32_t rate = 8000;
    std::uint16_t bits = 16;
    int blockAlign = -1;  // -1: channels * bits / 8
};

std::string FormatBody(const FormatFields& f) {
    // Stereo at 16 bits gives 2 * 16 / 8 = 4 bytes a frame. A block size given by the case wins,
    // which lets it contradict the other fields or, for 12 bits, avoid the division rounding down
    // to 1.
    const std::uint16_t align =
        std::uint16_t(f.blockAlign >= 0 ? f.blockAlign : f.channels * f.bits / 8);
    return Le(f.tag, 2) + Le(f.channels, 2) + Le(f.rate, 4) + Le(f.rate * align, 4) + Le(align, 2) +
           Le(f.bits, 2);
}

// The extensible header with the sub-format's tag in its GUID.
std::string ExtensibleBody(std::uint16_t subFormat, std::uint16_t bits, std::uint16_t channels) {
    // The length is given because the bytes hold zeros, at which a plain C string would end.
    const std::string guidTail("\x00\x00\x00\x00\x10\x00\x80\x00\x00\xAA\x00\x38\x9B\x71", 14);
    // The 22 counts what follows it: 2 + 4 + 2 + 14. The whole body is 40 bytes, with the tag at
    // byte 24 and the tail from byte 26, so the case that replaces byte 30 spoils the GUID and
    // leaves the tag alone.
    return FormatBody({0xFFFE, channels, 44100, bits}) + Le(22, 2) + Le(bits, 2) + Le(0, 4) +
           Le(subFormat, 2) + guidTail;
}

// The size covers "WAVE" and the chunks but not the eight bytes before them, so Riff("") is 12
// bytes long and says 4.
std::string Riff(const std::string& chunks) {
    return "RIFF" + Le(std::uint32_t(4 + chunks.size()), 4) + "WAVE" + chunks;
}

// Negative samples go out in two's complement: -1000 is 0xFC18, written as 18 FC.
std::string Samples16(const std::vector<std::int16_t>& samples) {
    std::string bytes;
    for (std::int16_t sample : samples)
        bytes += Le(std::uint16_t(sample), 2);
    return bytes;
}

// Copies the bits of each float unchanged, so that NaN and values beyond 1 reach the decoder as
// they are: 0.5 is 0x3F000000, written as 00 00 00 3F.
std::string Floats(const std::vector<float>& values) {
    std::string bytes;
    for (float value : values) {
        std::uint32_t bits;
        std::memcpy(&bits, &value, 4);
        bytes += Le(bits, 4);
    }
    return bytes;
}

// These constants must stay above kCases, which is built from them when the program starts, in the
// order of definition. The chunk is 8 + 16 = 24 bytes long, so its first 16 hold only half the
// body.
const std::string kMono16 = Chunk("fmt ", FormatBody({}));
const std::string kSomeData = Chunk("data", Samples16({0, 1000, -1000, 32767, -32768}));

// Samples of several channels are interleaved, frame by frame.
struct Decoded {
    int rate;
    int channels;
    std::vector<std::int16_t> samples;
};

// The letters and digits of what become the test's name, so they must differ from case to case.
struct Case {
    const char* what;
    std::string bytes;
    std::optional<Decoded> expected;  // none: refused
};

// What kMono16 and kSomeData decode to together; a change in either must be made here too.
const Decoded kSomeSamples{8000, 1, {0, 1000, -1000, 32767, -32768}};
const float kNaN = std::numeric_limits<float>::quiet_NaN();

// Accepted cases come first, then the refused ones. An 8-bit 0xFF gives (255 - 128) * 256 = 32512;
// wider integers keep their top 16 bits, so 0x123456 gives 0x1234; floats are held to -1..1 and
// scaled by 32767, so 0.5 gives 16383.5, rounded to 16384. The cut data chunk claims 100 bytes but
// has 6, which is one whole frame of 4. Only the data chunk may run past the end: a LIST that does
// so is refused.
const Case kCases[] = {
    {"16-bit mono", Riff(kMono16 + kSomeData), kSomeSamples},
    {"16-bit stereo at 44.1 kHz",
     Riff(Chunk("fmt ", FormatBody({1, 2, 44100, 16})) + Chunk("data", Samples16({1, -1, 2, -2}))),
     Decoded{44100, 2, {1, -1, 2, -2}}},
    {"8-bit, unsigned",
     Riff(Chunk("fmt ", FormatBody({1, 1, 8000, 8})) + Chunk("data", "\x80\xFF\x00"s)),
     Decoded{8000, 1, {0, 32512, -32768}}},
    {"24-bit",
     Riff(Chunk("fmt ", FormatBody({1, 1, 8000, 24})) +
          Chunk("data", "\x56\x34\x12\xFF\xFF\xFF\x00\x00\x80"s)),
     Decoded{8000, 1, {0x1234, -1, -32768}}},
    {"32-bit",
     Riff(Chunk("fmt ", FormatBody({1, 1, 8000, 32})) +
          Chunk("data", Le(0x7FFFFFFF, 4) + Le(0x80000000, 4) + Le(0x00010000, 4))),
     Decoded{8000, 1, {32767, -32768, 1}}},
    {"floats, clamped, NaN silent",
     Riff(Chunk("fmt ", FormatBody({3, 1, 8000, 32})) +
          Chunk("data", Floats({0.5f, -1.0f, 2.0f, -7.0f, kNaN}))),
     Decoded{8000, 1, {16384, -32767, 32767, -32767, 0}}},
    {"extensible header, PCM",
     Riff(Chunk("fmt ", ExtensibleBody(1, 16, 2)) + Chunk("data", Samples16({5, 6}))),
     Decoded{44100, 2, {5, 6}}},
    {"format with an empty extension", Riff(Chunk("fmt ", FormatBody({}) + Le(0, 2)) + kSomeData),
     kSomeSamples},
    {"other chunks around, one of odd size and padded",
     Riff(Chunk("LIST", "odd") + kMono16 + Chunk("fact", Le(5, 4)) + kSomeData + Chunk("cue ", "")),
     kSomeSamples},
    {"RIFF size wrong, as some writers leave it", "RIFF" + Le(4, 4) + "WAVE" + kMono16 + kSomeData,
     kSomeSamples},
    {"data cut in a frame: the whole frames stay",
     Riff(Chunk("fmt ", FormatBody({1, 2, 8000, 16})) + "data" + Le(100, 4) + Samples16({1, 2, 3})),
     Decoded{8000, 2, {1, 2}}},
    {"data chunk with no frames", Riff(kMono16 + Chunk("data", "")), Decoded{8000, 1, {}}},

    {"empty", "", std::nullopt},
    {"RIFF alone", "RIFF", std::nullopt},
    {"header alone", Riff(""), std::nullopt},
    {"not RIFF", "RIFX" + Riff(kMono16 + kSomeData).substr(4), std::nullopt},
    {"not WAVE", "RIFF" + Le(100, 4) + "AVI " + kMono16 + kSomeData, std::nullopt},
    {"no format", Riff(kSomeData), std::nullopt},
    {"no data", Riff(kMono16), std::nullopt},
    {"data before the format", Riff(kSomeData + kMono16), std::nullopt},
    {"two formats", Riff(kMono16 + kMono16 + kSomeData), std::nullopt},
    {"format too short", Riff(Chunk("fmt ", FormatBody({}).substr(0, 14)) + kSomeData),
     std::nullopt},
    {"format cut by the end of the file", Riff(kMono16.substr(0, 16)), std::nullopt},
    {"chunk header cut", Riff(kMono16 + "dat"), std::nullopt},
    {"a chunk's size reaching past the end", Riff("LIST" + Le(0xFFFFFFFF, 4) + kMono16 + kSomeData),
     std::nullopt},
    {"compressed (ADPCM)", Riff(Chunk("fmt ", FormatBody({2, 1, 8000, 4, 256})) + kSomeData),
     std::nullopt},
    {"extensible, unknown GUID",
     Riff(Chunk("fmt ", ExtensibleBody(1, 16, 2).replace(30, 1, "\x01")) + kSomeData),
     std::nullopt},
    {"extensible, compressed", Riff(Chunk("fmt ", ExtensibleBody(2, 16, 2)) + kSomeData),
     std::nullopt},
    {"extensible header too short",
     Riff(Chunk("fmt ", ExtensibleBody(1, 16, 2).substr(0, 30)) + kSomeData), std::nullopt},
    {"no channels", Riff(Chunk("fmt ", FormatBody({1, 0})) + kSomeData), std::nullopt},
    {"nine channels", Riff(Chunk("fmt ", FormatBody({1, 9})) + kSomeData), std::nullopt},
    {"rate 0", Riff(Chunk("fmt ", FormatBody({1, 1, 0})) + kSomeData), std::nullopt},
    {"rate absurd", Riff(Chunk("fmt ", FormatBody({1, 1, 0xFFFFFFFF})) + kSomeData), std::nullopt},
    {"12-bit", Riff(Chunk("fmt ", FormatBody({1, 1, 8000, 12, 2})) + kSomeData), std::nullopt},
    {"64-bit floats", Riff(Chunk("fmt ", FormatBody({3, 1, 8000, 64})) + kSomeData), std::nullopt},
    {"block size not a frame", Riff(Chunk("fmt ", FormatBody({1, 2, 8000, 16, 2})) + kSomeData),
     std::nullopt},
};

class WavFileTest : public ::testing::TestWithParam<Case> {};

// Compares the verdict first and the sound only when one is expected, so a refused case says
// nothing about what is left in sound.
TEST_P(WavFileTest, DecodesTheFormatsItKnowsAndRefusesTheRest) {
    const Case& c = GetParam();
    // The bytes on their own in memory, so that a read past them is caught.
    const std::vector<char> alone(c.bytes.begin(), c.bytes.end());
    DecodedSound sound;
    const bool decoded = platform::DecodeWav(std::string_view(alone.data(), alone.size()), sound);
    ASSERT_EQ(decoded, c.expected.has_value());
    // A refused case has no expected value, and reading through the empty optional below would be
    // undefined.
    if (!decoded)
        return;
    EXPECT_EQ(sound.rate, c.expected->rate);
    EXPECT_EQ(sound.channels, c.expected->channels);
    EXPECT_EQ(sound.samples, c.expected->samples);
}

// Test names may hold only letters, digits and underscores, so the rest is dropped: "16-bit mono"
// becomes "16bitmono".
INSTANTIATE_TEST_SUITE_P(Headers, WavFileTest, ::testing::ValuesIn(kCases), [](const auto& test) {
    std::string name;
    for (const char* letter = test.param.what; *letter; ++letter) {
        // isalnum is undefined for negative values, which a plain char can have, hence the cast.
        if (std::isalnum(static_cast<unsigned char>(*letter)))
            name += *letter;
    }
    return name;
});

}  // namespace
