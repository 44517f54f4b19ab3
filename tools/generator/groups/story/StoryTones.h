// The colours of the menu and intro scenes: the night, space, Kobi's home
// planet, the villain and the story's props. Backgrounds are calmer and darker
// than the characters drawn over them.
#pragma once

#include "tools/generator/kit/Palette.h"

namespace story::tones {

using kit::Hex;
using kit::MakeTone;

// Night and space
inline constexpr kit::Rgb kNightHigh = Hex(0x141634);
inline constexpr kit::Rgb kNightMiddle = Hex(0x1c2150);
inline constexpr kit::Rgb kSpace = Hex(0x0e0c22);
inline constexpr kit::Rgb kStar = Hex(0xfff8e4);
inline constexpr kit::Tone kMoon = MakeTone(0xfff0c0, 0xdcc488, 0xffffff);
inline constexpr kit::Tone kNightHill = MakeTone(0x23344e, 0x17223a, 0x34506a);
inline constexpr kit::Tone kFarMountain = MakeTone(0x2e2e62, 0x22224c, 0x40407c);
// Kobi's home planet
inline constexpr kit::Rgb kDaySky = Hex(0x8ccbe8);
inline constexpr kit::Rgb kDaySkyHigh = Hex(0x6cb4e0);
inline constexpr kit::Tone kSea = MakeTone(0x3a86d0, 0x2a5ea8, 0x7ab8ec);
inline constexpr kit::Tone kGrass = MakeTone(0x78b84c, 0x4f8a3c, 0xa8d878);
inline constexpr kit::Tone kFarGrass = MakeTone(0x8cb890, 0x6a9478, 0xb0d4b0);
inline constexpr kit::Tone kLeaves = MakeTone(0x4ea04a, 0x2f763e, 0x86cc6a);
inline constexpr kit::Tone kRock = MakeTone(0x8c6e60, 0x634a44, 0xb4947e);
inline constexpr kit::Tone kLava = MakeTone(0xff6a1c, 0xc8301c, 0xffc04a);
inline constexpr kit::Tone kCloud = MakeTone(0xffffff, 0xd2e0f0, 0xffffff);
inline constexpr kit::Tone kSun = MakeTone(0xffe45c, 0xffb43c, 0xfffbe0);
inline constexpr kit::Tone kPetal = MakeTone(0xff8ac0, 0xd85a96, 0xffc4e0);
// The villain
inline constexpr kit::Tone kCloak = MakeTone(0xc0304a, 0x84203a, 0xf0607a);
inline constexpr kit::Tone kVillainSkin = MakeTone(0xa89cc8, 0x786c9e, 0xd4ccec);
inline constexpr kit::Tone kVillainEye = MakeTone(0xffd84a, 0xe0a01c, 0xfff4b0);
// Spaceships
inline constexpr kit::Tone kVillainHull = MakeTone(0x7a62c4, 0x4e3c8a, 0xac9ce4);
inline constexpr kit::Tone kKobiHull = MakeTone(0xf4ecd8, 0xc8b896, 0xffffff);
inline constexpr kit::Tone kWindow = MakeTone(0x8ad8ff, 0x4a9ad0, 0xe0f6ff);
// The logo
inline constexpr kit::Tone kAnt = MakeTone(0xd8402c, 0x9a2418, 0xff8a6a);
inline constexpr kit::Tone kBox = MakeTone(0x3a6ad8, 0x2444a0, 0x7aa4ff);

}  // namespace story::tones
