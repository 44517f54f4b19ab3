// Easing and timing curves: an animation is a pose written as a function of
// its frame's phase, so these turn a phase into amounts of motion.
#pragma once

#include <cmath>
#include <numbers>

#include "tools/generator/kit/Geometry.h"

namespace kit {

constexpr double kTau = 2 * std::numbers::pi;

// Where t lies between start and end, as 0..1 (clamped).
constexpr double Segment(double t, double start, double end) {
    return Clamp01((t - start) / (end - start));
}

inline double EaseIn(double t) {
    return t * t;
}
inline double EaseOut(double t) {
    return 1 - (1 - t) * (1 - t);
}
inline double EaseInOut(double t) {
    return t * t * (3 - 2 * t);
}
// Overshoots past 1 and settles back: a springy arrival.
inline double EaseOutBack(double t) {
    const double s = 1.70158;
    const double u = t - 1;
    return 1 + (s + 1) * u * u * u + s * u * u;
}

// One full sine wave per unit of phase: seamless for a looping phase.
inline double Wave(double phase, double offset = 0) {
    return std::sin(kTau * (phase + offset));
}
// 0 at the start and end of t = 0..1, 1 in the middle: a bump.
inline double Bump(double t) {
    return std::sin(std::numbers::pi * Clamp01(t));
}
// A spring that has been struck at t = 0 and rings down to rest at t = 1.
inline double DampedRing(double t, double cycles = 2.5) {
    return std::sin(kTau * cycles * t) * (1 - t) * (1 - t);
}

// How open the eyes are at a looping phase, shut for a quick blink that
// starts at blinkStart and lasts length (both as phase).
inline double BlinkOpenness(double phase, double blinkStart, double length = 0.12) {
    const double t = (phase - blinkStart) / length;
    if (t <= 0 || t >= 1)
        return 1;
    return std::abs(std::cos(std::numbers::pi * t));
}

}  // namespace kit
