// The volcano of Kobi's home planet, in every state the story shows it: asleep
// in sunlit rock by day and at night, rumbling with lava in its crater, and
// poisoned green; with the pieces its eruption throws off (cracks, lava
// streams and bombs), all placed by the cone's own shape.
#pragma once

#include <cairo.h>

#include "tools/generator/groups/story/StoryTones.h"
#include "tools/generator/kit/Geometry.h"
#include "tools/generator/kit/Palette.h"

namespace story {

struct Volcano {
    kit::Point crater;    // the middle of the crater's mouth
    double mouth = 150;   // half the mouth's width
    double foot = 768;    // y where the cone meets the ground; it runs on a little below
    double spread = 1.2;  // how far the flanks widen per unit down
    double poison = 0;    // 0 glowing lava in the crater .. 1 poisoned green
    bool asleep = false;  // a cold, dark crater without lava
    kit::Tone rock = tones::kVolcanoRock;
};

// The cone with its gullies, the crater's rim and the lava in the mouth.
void DrawVolcano(cairo_t* cr, const Volcano& volcano, double outline);
// Adds the crater's mouth to the path, for clipping what lies in the lava.
void MouthPath(cairo_t* cr, const Volcano& volcano);
// The half width of the cone at height y.
double FlankAt(const Volcano& volcano, double y);
// A glowing stream running from the rim down the cone; side -1 (left) .. 1.
void LavaRun(cairo_t* cr, const Volcano& volcano, double side, double length, double outline);
// A soft glow over the crater, fire-coloured or poison-coloured.
void CraterGlow(cairo_t* cr, const Volcano& volcano, double size);

// A glowing crack zig-zagging from start along angle (radians, 0 pointing
// down), narrowing as it goes.
void Crack(cairo_t* cr, kit::Point start, double length, double angle, double width, int salt,
           double outline);
// A blob of lava flying toward heading, its tail streaming behind it.
void LavaBomb(cairo_t* cr, kit::Point at, double size, kit::Point heading, double outline);

}  // namespace story
