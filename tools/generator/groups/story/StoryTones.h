// The colours of the menu and intro scenes: the night, space, Kobi's home
// planet by day and after the eruption, the volcano, the villain and the
// story's props. Backgrounds are calmer and darker than the characters drawn
// over them.
#pragma once

#include "tools/generator/kit/Palette.h"

namespace story::tones {

using kit::Hex;
using kit::MakeTone;

// Skies and space
inline constexpr kit::Rgb kNightSkyHigh = Hex(0x141634);
inline constexpr kit::Rgb kNightSky = Hex(0x1c2150);
inline constexpr kit::Rgb kDuskSky = Hex(0x35264c);
inline constexpr kit::Rgb kFireSky = Hex(0x42203a);
inline constexpr kit::Rgb kAshSky = Hex(0x2e2434);
inline constexpr kit::Rgb kDaySky = Hex(0x8ccbe8);
inline constexpr kit::Rgb kDaySkyHigh = Hex(0x6cb4e0);
inline constexpr kit::Rgb kSpace = Hex(0x0e0c22);
inline constexpr kit::Rgb kStar = Hex(0xfff8e4);
inline constexpr kit::Tone kMoon = MakeTone(0xfff0c0, 0xdcc488, 0xffffff);
inline constexpr kit::Tone kSun = MakeTone(0xffe45c, 0xffb43c, 0xfffbe0);
inline constexpr kit::Tone kCloud = MakeTone(0xffffff, 0xd2e0f0, 0xffffff);
// The land by night, at dusk and after the eruption
inline constexpr kit::Tone kFarHills = MakeTone(0x2e3660, 0x232a4c, 0x3e4878);
inline constexpr kit::Tone kNightHill = MakeTone(0x23344e, 0x17223a, 0x34506a);
inline constexpr kit::Tone kDuskHill = MakeTone(0x2c4c56, 0x203a44, 0x3e6470);
inline constexpr kit::Tone kMeadow = MakeTone(0x3a8048, 0x2a6038, 0x5ea85a);
inline constexpr kit::Tone kWitheredGround = MakeTone(0x4e4a3e, 0x38342c, 0x6a6452);
inline constexpr kit::Tone kNightLeaves = MakeTone(0x2f7a4a, 0x215a38, 0x4fa262);
inline constexpr kit::Tone kBoulder = MakeTone(0x6c6478, 0x4a4458, 0x948ca2);
// The land by day
inline constexpr kit::Tone kSea = MakeTone(0x3a86d0, 0x2a5ea8, 0x7ab8ec);
inline constexpr kit::Tone kGrass = MakeTone(0x78b84c, 0x4f8a3c, 0xa8d878);
inline constexpr kit::Tone kFarGrass = MakeTone(0x8cb890, 0x6a9478, 0xb0d4b0);
inline constexpr kit::Tone kLeaves = MakeTone(0x4ea04a, 0x2f763e, 0x86cc6a);
inline constexpr kit::Tone kBark = MakeTone(0x6e4a34, 0x4a3022, 0x94684a);
inline constexpr kit::Tone kPetal = MakeTone(0xff8ac0, 0xd85a96, 0xffc4e0);
// The volcano: sunlit on the peaceful planet, dark once it rumbles
inline constexpr kit::Tone kSunlitRock = MakeTone(0x8c6e60, 0x634a44, 0xb4947e);
inline constexpr kit::Tone kVolcanoRock = MakeTone(0x6a5050, 0x4a3638, 0x8e7270);
inline constexpr kit::Tone kLava = MakeTone(0xff6a1c, 0xd8381c, 0xffd04c);
inline constexpr kit::Tone kVolcanoSmoke = MakeTone(0x6a6072, 0x4a4254, 0x8c8296);
inline constexpr kit::Tone kPoisonSmoke = MakeTone(0x5e7a5a, 0x4a4a5e, 0x8eac78);
// The villain and his flask
inline constexpr kit::Tone kCloak = MakeTone(0xc0304a, 0x84203a, 0xf0607a);
inline constexpr kit::Tone kVillainSkin = MakeTone(0xa89cc8, 0x786c9e, 0xd4ccec);
inline constexpr kit::Tone kVillainEye = MakeTone(0xffd84a, 0xe0a01c, 0xfff4b0);
inline constexpr kit::Tone kGlass = MakeTone(0xbfe0ea, 0x8ab0c4, 0xffffff);
// Spaceships
inline constexpr kit::Tone kVillainHull = MakeTone(0x7a62c4, 0x4e3c8a, 0xac9ce4);
inline constexpr kit::Tone kKobiHull = MakeTone(0xf4ecd8, 0xc8b896, 0xffffff);
inline constexpr kit::Tone kWindow = MakeTone(0x8ad8ff, 0x4a9ad0, 0xe0f6ff);
// Captions and the credits' lines
inline constexpr kit::Tone kCaption = MakeTone(0xf4f0ff, 0xb8b0d8, 0xffffff);
// The logo
inline constexpr kit::Tone kAnt = MakeTone(0xd8402c, 0x9a2418, 0xff8a6a);
inline constexpr kit::Tone kBox = MakeTone(0x3a6ad8, 0x2444a0, 0x7aa4ff);

}  // namespace story::tones
