// The listening page: rozevurivi-listen DATA_FOLDER OUT.wav decodes every
// sound of the game the way the game does and writes one WAV to review them
// by ear: each effect and one-off whole, each loop's opening seconds and then
// its seam (the end running into the beginning). It prints the figures of
// each file as it goes: length, peak and loudness at the game's volume, DC
// offset, the first and last sample, and for loops the step across the seam
// against the largest step near it.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

#include "assets/AssetManifest.h"
#include "platform/SoundFile.h"
#include "tools/soundgen/AudioFile.h"
#include "tools/soundgen/Catalogue.h"
#include "tools/soundgen/Mixing.h"

namespace {

using soundgen::Audio;
using soundgen::Mono;

constexpr double kGap = 0.6;
constexpr double kLoopOpening = 5.0;
constexpr double kSeamSide = 2.0;
constexpr double kLongestOneOff = 8.0;

// Float channels at the game's volume, mono spread to both sides.
Audio ToStereo(const DecodedSound& sound, float volume) {
    const std::size_t frames = sound.samples.size() / std::size_t(sound.channels);
    Audio audio = soundgen::StereoAudio(frames);
    for (std::size_t frame = 0; frame < frames; ++frame) {
        for (int c = 0; c < 2; ++c) {
            const int from = std::min(c, sound.channels - 1);
            audio.channels[c][frame] =
                volume *
                float(sound.samples[frame * std::size_t(sound.channels) + std::size_t(from)]) /
                32768.0f;
        }
    }
    return audio;
}

// Frames [from, from + count) of a loop, wrapping round its end.
Audio Excerpt(const Audio& audio, std::size_t from, std::size_t count) {
    Audio part = soundgen::StereoAudio(count);
    for (int c = 0; c < 2; ++c) {
        for (std::size_t i = 0; i < count; ++i) {
            part.channels[c][i] = audio.channels[c][(from + i) % audio.Frames()];
        }
    }
    return part;
}

void Append(Audio& page, Audio part, double fadeSeconds) {
    soundgen::FadeEnds(part, fadeSeconds, fadeSeconds);
    for (int c = 0; c < 2; ++c) {
        Mono& into = page.channels[c];
        into.insert(into.end(), part.channels[c].begin(), part.channels[c].end());
        into.resize(into.size() + soundgen::SampleCount(kGap), 0.0f);
    }
}

// The seam step over the largest step within 10 ms on either side of it.
double SeamRatio(const Audio& audio) {
    const std::size_t frames = audio.Frames(), near = soundgen::SampleCount(0.01);
    double worst = 0;
    for (const Mono& channel : audio.channels) {
        const double seam = std::fabs(channel.front() - channel.back());
        double largest = 1e-9;
        for (std::size_t i = 1; i < near; ++i) {
            largest = std::max<double>(largest, std::fabs(channel[i] - channel[i - 1]));
            largest =
                std::max<double>(largest, std::fabs(channel[frames - i] - channel[frames - i - 1]));
        }
        worst = std::max(worst, seam / largest);
    }
    return worst;
}

double Decibels(double level) {
    return 20 * std::log10(std::max(level, 1e-9));
}

void Report(const manifest::Sound& sound, const Audio& audio, bool loop) {
    double peak = 0, power = 0, sum = 0;
    for (const Mono& channel : audio.channels) {
        for (float s : channel) {
            peak = std::max(peak, double(std::fabs(s)));
            power += double(s) * s;
            sum += s;
        }
    }
    const double count = double(audio.Frames() * audio.channels.size());
    std::printf("%-48.*s %6.2f s  peak %6.1f dB  rms %6.1f dB  dc %+.4f  ends %.3f %.3f",
                int(sound.path.size()), sound.path.data(), soundgen::TimeOf(audio.Frames()),
                Decibels(peak), Decibels(std::sqrt(power / count)), sum / count,
                std::fabs(audio.channels[0].front()), std::fabs(audio.channels[0].back()));
    if (loop)
        std::printf("  seam %.2f", SeamRatio(audio));
    std::printf("\n");
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s DATA_FOLDER OUT.wav\n", argv[0]);
        return 2;
    }
    Audio page = soundgen::StereoAudio(0);
    for (const manifest::Sound& sound : manifest::kSounds) {
        DecodedSound decoded;
        const std::string path = std::string(argv[1]) + "/" + std::string(sound.path);
        if (!DecodeSoundFile(path, decoded) || decoded.channels < 1 || decoded.samples.empty()) {
            std::fprintf(stderr, "listen: cannot decode %s\n", path.c_str());
            return 1;
        }
        const float volume = soundgen::FindRecipe(sound.path)->gameVolume;
        const Audio audio = ToStereo(decoded, volume);
        const bool loop = sound.role == manifest::SoundRole::Loop;
        Report(sound, audio, loop);
        const std::size_t frames = audio.Frames();
        if (loop) {
            Append(page, Excerpt(audio, 0, soundgen::SampleCount(kLoopOpening)), 0.3);
            const std::size_t side = soundgen::SampleCount(kSeamSide);
            Append(page, Excerpt(audio, frames - side, 2 * side), 0.3);
        } else {
            Append(page, Excerpt(audio, 0, std::min(frames, soundgen::SampleCount(kLongestOneOff))),
                   0.002);
        }
    }
    return soundgen::WriteSoundFile(argv[2], page) ? 0 : 1;
}
