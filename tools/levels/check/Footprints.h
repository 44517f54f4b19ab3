// How much of the map each placed kind takes: the horizontal reach of its
// boxes over all its states, in pixels from its position, and the height its
// picture fills above the floor it walks on.
#pragma once

#include "world/Placements.h"

struct Footprint {
    int boxLeft;   // the leftmost box edge over the kind's states
    int boxRight;  // the rightmost far edge
    int headroom;  // walkers: picture height above the floor, in pixels
};

Footprint FootprintOf(PlacedKind kind);

// Whether the kind walks on a floor along its patrol (or, the fire monster,
// stands on one).
bool Walks(PlacedKind kind);

// The name the placement table gives the kind.
const char* KindName(PlacedKind kind);
