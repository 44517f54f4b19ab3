// The creatures of Kobi's world as the intro's scenes show them, big: the
// pink jellies and the lavender calves, and what the poison makes of them
// (the poison slime, the galloping beast, the fire monster). They are the game's own rigs,
// placed and enlarged into scene pixels.
#pragma once

#include <cairo.h>

#include "tools/generator/groups/beast/Beast.h"
#include "tools/generator/groups/fire/FlameCreature.h"
#include "tools/generator/groups/slime/Slime.h"
#include "tools/generator/kit/Geometry.h"

namespace story {

// A jelly standing on feet, width pixels across at rest.
void Jelly(cairo_t* cr, kit::Point feet, double width, bool facingLeft,
           const slime::SlimePose& pose, double outline);
// A calf or beast standing on feet, length pixels from tail to nose.
void Calf(cairo_t* cr, kit::Point feet, double length, bool facingLeft,
          const beast::BeastPose& pose, double outline);
// A fire monster standing on feet, height pixels tall.
void FireMonster(cairo_t* cr, kit::Point feet, double height, bool facingLeft,
                 const fire::FlamePose& pose, double outline);

// A sweat drop flying off a frightened head.
void Sweat(cairo_t* cr, kit::Point at, double size, double outline);
// Strokes trailing behind something that rushes toward smaller x (or
// larger, with a negative length).
void SpeedLines(cairo_t* cr, kit::Point from, double length, double spacing, double outline);

// Poison magic swirling round a creature that changes: glowing sparks on a
// tilted ring, amount 0 (none) .. 1.
void Swirl(cairo_t* cr, kit::Point centre, double radius, double amount, double outline);

}  // namespace story
