// The colours of one theme's tiles: calmer and darker than the characters,
// each a tone of the kit's, with one shadow and one highlight.
#pragma once

#include "tools/generator/kit/Palette.h"
#include "tools/levels/TileSet.h"

using kit::Rgb;
using kit::Tone;

// Every picture is outlined in the kit's one dark outline colour.
struct Palette {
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
    Tone lava;  // the glowing veins: lava in earth, crystal in rock
    bool angular;  // rock breaks in facets rather than round stones
};

const Palette& PaletteFor(Theme theme);
