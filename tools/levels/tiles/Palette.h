// The colours of one theme's tiles: calmer and darker than the characters,
// each colour with one shadow and one highlight tone.
#pragma once

#include "tools/levels/TileSet.h"

struct Rgb {
    double r, g, b;
};

// #rrggbb
constexpr Rgb Hex(unsigned value) {
    return Rgb{double(value >> 16 & 0xFF) / 255.0, double(value >> 8 & 0xFF) / 255.0,
               double(value & 0xFF) / 255.0};
}

struct Tone {
    Rgb base, shadow, light;
};

struct Palette {
    Rgb outline;
    Tone ground;    // earth or rock
    Tone edge;      // grass or moss on top edges
    Rgb underside;  // roots or icicles under ceilings
    Tone stone;     // platforms
    Tone wood;      // bridges
    Rgb rope;
    Tone backdrop;
    Tone woods;  // trunks and foliage of the forest backdrop
    Tone leaf;   // vines and tufts
    Rgb blossom;
    Tone water;
    Tone crystal;
    Tone portal;
    Tone lava;
    bool angular;  // rock breaks in facets rather than round stones
};

const Palette& PaletteFor(Theme theme);
