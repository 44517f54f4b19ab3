// Building blocks of the effects, cues and ambiences: glides, bursts,
// bubbles, booms, crackle and a formant voice.
#pragma once

#include <cstdint>

#include "tools/soundgen/Signal.h"

namespace soundgen {

// An exponential glide from `from` to `to` over `seconds`, then held.
double Glide(double t, double from, double to, double seconds);

// A laser "pew": a bright tone falling from `top` to `bottom` Hz.
Mono Pew(double top, double bottom, double seconds);
// Filtered noise with a sharp attack and a decay over `seconds`.
Mono NoiseBurst(std::uint32_t seed, double lowHz, double highHz, double seconds);
// A bubble or drop: a sine whose pitch rises as it decays.
Mono Bubble(double fromHz, double toHz, double seconds);
// A deep boom: a falling sine under noise whose brightness closes.
Mono Boom(std::uint32_t seed, double seconds, double depthHz);
// Sparse crackles, `perSecond` of them on average, fading over `seconds`.
Mono Crackle(std::uint32_t seed, double seconds, double perSecond);
// A wash of noise rising to a bright hiss and falling back: a whoosh or swell.
Mono Whoosh(std::uint32_t seed, double seconds, double lowHz, double highHz);
// Magic: a glittering cluster of high partials gliding from `fromHz` to
// `toHz`, swelling in and out over `seconds`.
Mono Shimmer(double seconds, double fromHz, double toHz);

// The resonances of a vowel.
struct Formants {
    double first;
    double second;
};

// A throat-like buzz through two formants. The pitch glides from `fromHz` to
// `toHz` with vibrato and the vowel moves from `from` to `to` over `seconds`.
Mono Vocal(double seconds, double fromHz, double toHz, Formants from, Formants to,
           double vibratoDepth);

}  // namespace soundgen
