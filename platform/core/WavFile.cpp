#include "platform/core/WavFile.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <optional>

namespace platform {
namespace {

constexpr std::uint16_t kPcm = 1;
constexpr std::uint16_t kFloat = 3;
constexpr std::uint16_t kExtensible = 0xFFFE;
// The extensible header names its format by a GUID whose first two bytes are
// the plain format's tag and whose other fourteen are these.
constexpr unsigned char kGuidTail[14] = {0x00, 0x00, 0x00, 0x00, 0x10, 0x00, 0x80,
                                         0x00, 0x00, 0xAA, 0x00, 0x38, 0x9B, 0x71};
constexpr int kMostChannels = 8;
constexpr std::uint32_t kHighestRate = 768000;

std::uint32_t LittleEndian(std::string_view bytes, std::size_t at, int size) {
    std::uint32_t value = 0;
    for (int i = size - 1; i >= 0; --i)
        value = (value << 8) | std::uint8_t(bytes[at + std::size_t(i)]);
    return value;
}

struct Format {
    std::uint16_t tag = 0;
    int channels = 0;
    int rate = 0;
    int bytesPerSample = 0;
    int BytesPerFrame() const { return channels * bytesPerSample; }
};

// The format chunk's body, when it describes samples this reader converts.
std::optional<Format> ReadFormat(std::string_view body) {
    if (body.size() < 16)
        return std::nullopt;
    Format format;
    format.tag = std::uint16_t(LittleEndian(body, 0, 2));
    format.channels = int(LittleEndian(body, 2, 2));
    const std::uint32_t rate = LittleEndian(body, 4, 4);
    const std::uint32_t blockAlign = LittleEndian(body, 12, 2);
    const std::uint32_t bits = LittleEndian(body, 14, 2);
    if (format.tag == kExtensible) {
        if (body.size() < 40 || LittleEndian(body, 16, 2) < 22 ||
            std::memcmp(body.data() + 26, kGuidTail, sizeof kGuidTail) != 0)
            return std::nullopt;
        format.tag = std::uint16_t(LittleEndian(body, 24, 2));
    }
    const bool pcm = format.tag == kPcm && (bits == 8 || bits == 16 || bits == 24 || bits == 32);
    const bool floats = format.tag == kFloat && bits == 32;
    if (!(pcm || floats) || format.channels < 1 || format.channels > kMostChannels || rate < 1 ||
        rate > kHighestRate)
        return std::nullopt;
    format.rate = int(rate);
    format.bytesPerSample = int(bits / 8);
    if (blockAlign != std::uint32_t(format.BytesPerFrame()))
        return std::nullopt;
    return format;
}

std::int16_t ToSample(std::string_view bytes, std::size_t at, const Format& format) {
    if (format.tag == kFloat) {
        float value;
        const std::uint32_t bits = LittleEndian(bytes, at, 4);
        std::memcpy(&value, &bits, sizeof value);
        // NaN falls to silence rather than to whatever the conversion makes of it.
        if (std::isnan(value))
            return 0;
        return std::int16_t(std::lround(std::clamp(value, -1.0f, 1.0f) * 32767.0f));
    }
    if (format.bytesPerSample == 1)
        return std::int16_t((int(std::uint8_t(bytes[at])) - 128) * 256);
    // The two most significant bytes of a little-endian signed sample.
    return std::int16_t(LittleEndian(bytes, at + std::size_t(format.bytesPerSample) - 2, 2));
}

void Convert(std::string_view data, const Format& format, DecodedSound& sound) {
    const std::size_t frames = data.size() / std::size_t(format.BytesPerFrame());
    sound.rate = format.rate;
    sound.channels = format.channels;
    sound.samples.resize(frames * std::size_t(format.channels));
    for (std::size_t i = 0; i < sound.samples.size(); ++i)
        sound.samples[i] = ToSample(data, i * std::size_t(format.bytesPerSample), format);
}

}  // namespace

bool DecodeWav(std::string_view bytes, DecodedSound& sound) {
    if (bytes.size() < 12 || bytes.substr(0, 4) != "RIFF" || bytes.substr(8, 4) != "WAVE")
        return false;
    std::optional<Format> format;
    std::optional<std::string_view> data;
    // Each chunk: a four-letter name, its size, its body and a pad byte after
    // an odd size; the format comes before the data. Only the data chunk may
    // run past the end of a cut file.
    for (std::uint64_t at = 12; at + 8 <= bytes.size() && !data;) {
        const std::string_view name = bytes.substr(std::size_t(at), 4);
        const std::uint32_t size = LittleEndian(bytes, std::size_t(at) + 4, 4);
        const std::string_view body = bytes.substr(std::size_t(at) + 8, size);
        if (name == "fmt ") {
            if (format || body.size() < size || !(format = ReadFormat(body)))
                return false;
        } else if (name == "data") {
            data = body;
        }
        at += 8 + std::uint64_t(size) + size % 2;
    }
    if (!format || !data)
        return false;
    Convert(*data, *format, sound);
    return true;
}

}  // namespace platform
