// The loudest the game can get during play, mixed as the real mixer mixes:
// every channel scaled by its volume and the headroom, summed by SDL's mixing
// routine as SDL_mixer sums its channels, and finished by the limiter. The
// sounds are the built ones, at the volumes the game's bank plays them at.
#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "platform/AudioTrace.h"
#include "platform/SoundFile.h"
#include "platform/sdl/MixLevels.h"
#include "screens/GameSounds.h"
#include "tests/support/TempFolder.h"

namespace {

constexpr int kRate = 44100;
constexpr int kFullScale = 32767;

using Samples = std::vector<Sint16>;  // stereo, interleaved, at the mixer's rate

struct Voice {
    std::string name;
    Samples scaled;  // as the channel's gain hands it to the mixer
};

// The sound's samples as its channel enters the mixer's sum.
Voice Scaled(const std::string& name, float volume) {
    DecodedSound sound;
    EXPECT_TRUE(DecodeSoundFile(name, sound)) << name;
    EXPECT_EQ(sound.rate, kRate) << name;
    Samples stereo;
    for (std::size_t i = 0; i < sound.samples.size(); i += std::size_t(sound.channels)) {
        stereo.push_back(sound.samples[i]);
        stereo.push_back(sound.samples[i + std::size_t(sound.channels) - 1]);
    }
    platform::ScaleChannel(stereo.data(), int(stereo.size()), volume);
    return {name, std::move(stereo)};
}

void MixInto(Sint16* mix, const Sint16* sound, std::size_t count) {
    SDL_MixAudioFormat(reinterpret_cast<Uint8*>(mix), reinterpret_cast<const Uint8*>(sound),
                       AUDIO_S16SYS, Uint32(count * sizeof(Sint16)), SDL_MIX_MAXVOLUME);
}

int Peak(const Sint16* samples, std::size_t count) {
    Sint16 low = 0, high = 0;
    for (std::size_t i = 0; i < count; ++i) {
        low = std::min(low, samples[i]);
        high = std::max(high, samples[i]);
    }
    return std::max(-int(low), int(high));
}

int Peak(const Samples& samples) {
    return Peak(samples.data(), samples.size());
}

// The bank's sounds of play, each named by what it plays and at the volume
// the game has set for it once the level music runs.
class MixHeadroomTest : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        WorkingFolder inData(ROZ_DATA_DIR);
        GameSounds sounds;
        sounds.PlayLevelMusic();
        const std::vector<PlayRecord> started = Audio_TakePlayLog();
        ASSERT_EQ(started.size(), 2u);
        const float volumes[] = {sounds.ambienceStream->getVolume(),
                                 sounds.levelMusicStream->getVolume()};
        // The level music and the ambience together, over one pass of the music.
        bed = new Samples(Scaled(started[1].name, volumes[1]).scaled);
        const Samples ambience = Scaled(started[0].name, volumes[0]).scaled;
        for (std::size_t at = 0; at < bed->size(); at += ambience.size())
            MixInto(bed->data() + at, ambience.data(), std::min(ambience.size(), bed->size() - at));
        sounds.StopAll();

        effects = new std::vector<Voice>;
        for (SoundEffectPtr GameSounds::*member :
             {&GameSounds::shotEffect, &GameSounds::jumpEffect, &GameSounds::heroHurtEffect,
              &GameSounds::bounceEffect, &GameSounds::stunEffect, &GameSounds::biteEffect,
              &GameSounds::slimeHitEffect, &GameSounds::fireballEffect, &GameSounds::fireOutEffect,
              &GameSounds::explosionEffect, &GameSounds::waterAttackEffect,
              &GameSounds::waterDeathEffect, &GameSounds::gameOverEffect}) {
            SoundEffect& effect = *(sounds.*member).get();
            effect.play();
            effect.stop();
            effects->push_back(Scaled(Audio_TakePlayLog().at(0).name, effect.getVolume()));
        }
    }
    static void TearDownTestSuite() {
        delete bed;
        delete effects;
    }

    static Samples* bed;
    static std::vector<Voice>* effects;
};

Samples* MixHeadroomTest::bed = nullptr;
std::vector<Voice>* MixHeadroomTest::effects = nullptr;

// The peak of each block of the samples, the last one maybe shorter.
std::vector<int> BlockPeaks(const Samples& samples, std::size_t block) {
    std::vector<int> peaks;
    for (std::size_t at = 0; at < samples.size(); at += block)
        peaks.push_back(Peak(samples.data() + at, std::min(block, samples.size() - at)));
    return peaks;
}

// The mixer's sum where the effect, `together` instances at once, peaks
// loudest over the music, started at every 0.05 s of the music's pass. Within
// each block of 1/45 of that step the sum can be no louder than the music's
// peak there plus the effect's times its instances: starts whose bound
// cannot beat the loudest sum found are not mixed.
Samples LoudestSum(const Samples& bed, const Samples& effect, int together) {
    const std::size_t step = 2 * std::size_t(kRate) / 20, block = step / 45;
    const std::vector<int> bedPeaks = BlockPeaks(bed, block),
                           effectPeaks = BlockPeaks(effect, block);
    std::vector<std::pair<int, std::size_t>> bounds;  // (bound, start)
    for (std::size_t start = 0; start < bed.size(); start += step) {
        int bound = 0;
        for (std::size_t k = 0; k < effectPeaks.size(); ++k) {
            const int bedPeak = bedPeaks[(start / block + k) % bedPeaks.size()];
            bound = std::max(bound, bedPeak + together * effectPeaks[k]);
        }
        bounds.emplace_back(bound, start);
    }
    std::sort(bounds.rbegin(), bounds.rend());
    Samples mix(effect.size()), loudest;
    int loudestPeak = -1;
    for (const auto& [bound, start] : bounds) {
        if (bound <= loudestPeak)
            break;
        for (std::size_t done = 0; done < mix.size();) {
            const std::size_t from = (start + done) % bed.size();
            const std::size_t count = std::min(mix.size() - done, bed.size() - from);
            std::copy_n(bed.begin() + std::ptrdiff_t(from), count,
                        mix.begin() + std::ptrdiff_t(done));
            done += count;
        }
        for (int k = 0; k < together; ++k)
            MixInto(mix.data(), effect.data(), mix.size());
        if (const int peak = Peak(mix); peak > loudestPeak) {
            loudestPeak = peak;
            loudest = mix;
        }
    }
    return loudest;
}

TEST_F(MixHeadroomTest, NoPileUpOfEffectsOverTheMusicReachesFullScale) {
    for (const Voice& effect : *effects) {
        SCOPED_TRACE(effect.name);
        for (int together : {1, 3}) {
            Samples mix = LoudestSum(*bed, effect.scaled, together);
            const int sum = Peak(mix);
            platform::LimitMix(mix.data(), int(mix.size()));
            EXPECT_LT(sum, kFullScale) << together << " at once clip inside the mixer";
            EXPECT_LT(Peak(mix), kFullScale) << together << " at once";
        }
    }
}

}  // namespace
