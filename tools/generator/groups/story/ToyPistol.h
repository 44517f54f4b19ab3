// Kobi's chunky toy pistol, big: a blue body with its yellow light, a metal
// barrel with a sight and a muzzle ring, the trigger in its guard and a raked
// grip at the back. It is drawn barrel to the right in pistol units, the menu
// picture's pixels: the menu has Kobi hold it as it is, the landing mirrors
// and turns it for him to catch.
#pragma once

#include <cairo.h>

#include "tools/generator/kit/Geometry.h"

namespace story {

// Where a shot leaves the barrel, on its axis.
inline constexpr kit::Point kPistolMuzzle{117, 24};
// The bolt at the back of the body.
inline constexpr kit::Point kPistolBolt{10, 20};
// The middle of the grip, where a paw takes hold.
inline constexpr kit::Point kPistolGrip{18, 53};

void ToyPistol(cairo_t* cr, double outline);

}  // namespace story
