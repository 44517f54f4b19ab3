// A cartoon spaceship with a pilot in its window: the villain's arrives in
// the first flight, Kobi's leaves in the second and lands on its tail.
#pragma once

#include <cairo.h>

#include <functional>

#include "tools/generator/kit/Geometry.h"
#include "tools/generator/kit/Palette.h"

namespace story {

struct ShipStyle {
    kit::Tone hull;
    kit::Tone trim;     // fins, the nose cone and the band round the hull
    double spikes = 0;  // 0 round fins .. 1 long hooked ones
    // Draws the pilot in the window, centred on the origin, the window's
    // radius being 1 unit; the window clips it.
    std::function<void(cairo_t*)> pilot;
};

// The ship's middle at centre, its nose toward heading (radians, 0 toward
// larger x, positive turning toward larger y); flame 0..1 sizes the exhaust,
// 0 for none.
void Spaceship(cairo_t* cr, kit::Point centre, double length, double heading,
               const ShipStyle& style, double flame, double outline);

}  // namespace story
