// The game's colours. Every colour a creature is painted in comes as a tone:
// its base, the one shadow and the one highlight the flat cartoon style allows.
#pragma once

#include <cstdint>

namespace kit {

// Channels run from 0 to 1, as cairo takes them, not 0 to 255.
struct Rgb {
    double r = 0;
    double g = 0;
    double b = 0;
};

// Takes 0xRRGGBB and ignores higher bits: 0xf28a2e gives 242, 138 and 46 over 255, about 0.95,
// 0.54 and 0.18.
constexpr Rgb Hex(std::uint32_t rgb) {
    return {double((rgb >> 16) & 0xFF) / 255, double((rgb >> 8) & 0xFF) / 255,
            double(rgb & 0xFF) / 255};
}
// Gives a at t = 0 and b at t = 1. t is not clamped, so values outside that range can push a
// channel below 0 or above 1.
constexpr Rgb MixRgb(Rgb a, Rgb b, double t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t};
}

// The member order matters: MakeTone and MixTone fill it by position, so swapping two members
// would silently swap colours everywhere.
struct Tone {
    Rgb base;
    Rgb shadow;
    Rgb highlight;
};

constexpr Tone MakeTone(std::uint32_t base, std::uint32_t shadow, std::uint32_t highlight) {
    return {Hex(base), Hex(shadow), Hex(highlight)};
}
// All three colours move by the same t, so a half-blended tone keeps a shadow and highlight that
// match its base.
constexpr Tone MixTone(const Tone& a, const Tone& b, double t) {
    return {MixRgb(a.base, b.base, t), MixRgb(a.shadow, b.shadow, t),
            MixRgb(a.highlight, b.highlight, t)};
}

inline constexpr Rgb kOutline = Hex(0x1b1424);
inline constexpr Rgb kWhite = Hex(0xffffff);

namespace tones {
// Kobi
inline constexpr Tone kFur = MakeTone(0xf28a2e, 0xc45a1c, 0xffc070);
inline constexpr Tone kBelly = MakeTone(0xffe8c2, 0xe8c08c, 0xfff8ea);
inline constexpr Tone kNose = MakeTone(0x5a2a3a, 0x3a1a26, 0x9a5a6a);
inline constexpr Tone kBlush = MakeTone(0xff7a8a, 0xe0566a, 0xffa8b4);
// Eyes
inline constexpr Tone kEyeWhite = MakeTone(0xffffff, 0xd8d4e8, 0xffffff);
// Base and shadow equal kOutline, so a pupil painted flat in the base has the same ink as the line
// round the eye.
inline constexpr Tone kPupil = MakeTone(0x1b1424, 0x1b1424, 0x4a3a5a);
// The galloping beast
inline constexpr Tone kVolt = MakeTone(0x2f7bff, 0x1c4ccc, 0x7ab4ff);
inline constexpr Tone kLightning = MakeTone(0xffe234, 0xe0a810, 0xfff6a0);
inline constexpr Tone kHorn = MakeTone(0xf4ecd8, 0xc8b896, 0xffffff);
// The tower
inline constexpr Tone kStone = MakeTone(0x8c8a9e, 0x5e5c72, 0xb8b6c8);
inline constexpr Tone kMoss = MakeTone(0x6ca04a, 0x4a7432, 0x9ccc6c);
inline constexpr Tone kEyeGlow = MakeTone(0xffd23c, 0xff8a1c, 0xfffbd0);
// Slimes and poison
inline constexpr Tone kPoison = MakeTone(0x5cc83c, 0x8a4aa8, 0xb4f08c);
// The shadow is purple rather than a darker green, so PaintGlowing, which outlines in the shadow
// colour, rims this green in purple.
inline constexpr Tone kPoisonPool = MakeTone(0x4cb438, 0x7a3c98, 0xa4e47c);
inline constexpr Tone kBounce = MakeTone(0xff6fb4, 0xd0408a, 0xffb4dc);
// Water
inline constexpr Tone kWater = MakeTone(0x38a8ff, 0x1c6cd0, 0xa8e0ff);
// Fire
inline constexpr Tone kFlame = MakeTone(0xff8a1c, 0xe0401c, 0xffe45c);
// The base is the highlight of kFlame, so a core laid over a flame's hot middle blends into it.
inline constexpr Tone kFlameCore = MakeTone(0xffe45c, 0xffb02c, 0xfffbe0);
// The shadow equals kOutline, so with PaintShape the shaded side runs into the outline without an
// edge.
inline constexpr Tone kCoal = MakeTone(0x2e2630, 0x1b1424, 0x5a4a58);
inline constexpr Tone kLog = MakeTone(0x8a5a34, 0x5e3a20, 0xb4824e);
inline constexpr Tone kSteam = MakeTone(0xe8eef4, 0xb4bcc8, 0xffffff);
// The climber
inline constexpr Tone kGecko = MakeTone(0x2fc4a4, 0x1c8a7a, 0x8af0d4);
inline constexpr Tone kGeckoBelly = MakeTone(0xe4f47a, 0xb8c84c, 0xf8ffc0);
// Items and shots
inline constexpr Tone kHeart = MakeTone(0xf0243c, 0xb01028, 0xff8a96);
inline constexpr Tone kGunBody = MakeTone(0x5ab4ff, 0x2c74d0, 0xb4e0ff);
inline constexpr Tone kGunMetal = MakeTone(0x6a6478, 0x443e52, 0xa8a2b8);
inline constexpr Tone kShot = MakeTone(0xffe84c, 0xffa81c, 0xffffe0);
// The grey shadow serves as the rim under PaintGlowing, which keeps smoke free of the dark
// outline.
inline constexpr Tone kSmoke = MakeTone(0xe4e2ea, 0xa8a6b4, 0xffffff);
inline constexpr Tone kSpark = MakeTone(0xfff4a0, 0xffb43c, 0xffffff);
// The HUD
inline constexpr Tone kCarving = MakeTone(0x3a2a3a, 0x22182a, 0x5e4a5a);
inline constexpr Tone kGold = MakeTone(0xffc83c, 0xd08a1c, 0xfff0a0);
}  // namespace tones

}  // namespace kit
