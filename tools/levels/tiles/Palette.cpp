#include "tools/levels/tiles/Palette.h"

namespace {

using kit::Hex;

// Earth with grass, stone slabs and wooden bridges in a forest cave.
constexpr Palette kForest{
    {Hex(0x9f7856), Hex(0x7d5a3d), Hex(0xc09870)},
    {Hex(0x3e7b3b), Hex(0x2c5a2f), Hex(0x62a04a)},
    Hex(0x4a2e1e),
    {Hex(0x676577), Hex(0x4d4b5c), Hex(0x8a889a)},
    {Hex(0xb07844), Hex(0x8a5a30), Hex(0xd09a60)},
    Hex(0xc9a66b),
    {Hex(0x15152a), Hex(0x0e0e1f), Hex(0x1f2039)},
    {Hex(0x0f1c26), Hex(0x09131b), Hex(0x16302c)},
    {Hex(0x3e7b3b), Hex(0x2c5a2f), Hex(0x62a04a)},
    Hex(0xe0b04a),
    {Hex(0x3a7bbf), Hex(0x2a5a94), Hex(0x8fc8ee)},
    {Hex(0x9a6fe0), Hex(0x6a45a8), Hex(0xd2b8ff)},
    {Hex(0xb8d84e), Hex(0x5f8a2e), Hex(0xfff2b0)},
    {Hex(0xff7a1f), Hex(0xc2410f), Hex(0xffd24a)},
    false,
};

// Slate rock with frost moss and glowing crystals in a deep blue cave; its
// veins glow with crystal where the forest's earth glows with lava.
constexpr Palette kCrystal{
    {Hex(0x6678a2), Hex(0x4e5d84), Hex(0x8a9cc4)},
    {Hex(0x3a8c8a), Hex(0x2a6766), Hex(0x6cc7b8)},
    Hex(0x8fd6e8),
    {Hex(0x55607a), Hex(0x3e475c), Hex(0x74809c)},
    {Hex(0x947c68), Hex(0x746050), Hex(0xb49c86)},
    Hex(0xb8a890),
    {Hex(0x0c1122), Hex(0x070b18), Hex(0x141c33)},
    {Hex(0x0c1122), Hex(0x070b18), Hex(0x2b4f80)},
    {Hex(0x3aa6b0), Hex(0x267780), Hex(0x8ee8e8)},
    Hex(0xf0a8e0),
    {Hex(0x2f6fb0), Hex(0x22528a), Hex(0x9fe0ff)},
    {Hex(0x5fd3e6), Hex(0x2f8aa8), Hex(0xd6fbff)},
    {Hex(0xc46be0), Hex(0x6a3a9a), Hex(0xf4c8ff)},
    {Hex(0x6fe8ff), Hex(0x2a8fb8), Hex(0xeaffff)},
    true,
};

}  // namespace

const Palette& PaletteFor(Theme theme) {
    return theme == Theme::Forest ? kForest : kCrystal;
}
