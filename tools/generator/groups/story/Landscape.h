// Pieces of the land: rolling hills and meadows, trees, clouds and smoke, and
// flowers. Kobi's home planet is built from them, by day before the eruption,
// in darker tones in the menu's night and withered after the eruption.
#pragma once

#include <cairo.h>

#include "tools/generator/kit/Geometry.h"
#include "tools/generator/kit/Palette.h"

namespace story {

// A ridge of rounded hills across left..right, its tops waving about
// crest by up to swell, filled down to bottom.
struct Ridge {
    double left = 0;
    double right = 1024;
    double crest = 400;
    double swell = 30;
    int hills = 3;
    int seed = 1;
};
void Hills(cairo_t* cr, const Ridge& ridge, double bottom, const kit::Tone& tone, double outline);
// Where the ridge's top lies at x.
double RidgeHeight(const Ridge& ridge, double x);
// Hills of grass, with tufts strewn from just below the ridge down to bottom.
void Meadow(cairo_t* cr, const Ridge& ridge, double bottom, const kit::Tone& tone, double outline);

// A round-crowned tree height tall, its top leaning toward larger x by lean
// times its height.
void Tree(cairo_t* cr, kit::Point ground, double height, double lean, const kit::Tone& leaves,
          double outline);
// A dead tree, bare branches forking off its trunk.
void BareTree(cairo_t* cr, kit::Point ground, double height, double lean, double outline);

// A flat cloud of round billows reaching about size to either side of its
// centre; phase turns them.
void Cloud(cairo_t* cr, kit::Point centre, double size, const kit::Tone& tone, double outline,
           double phase = 0);
// The same billows as a puff of smoke, outlined in the smoke's own shadow.
void SmokePuff(cairo_t* cr, kit::Point centre, double size, const kit::Tone& tone, double outline,
               double phase = 0);
// A column of puffs rising from base, leaning toward larger x by drift.
void SmokeColumn(cairo_t* cr, kit::Point base, double height, double size, double drift,
                 const kit::Tone& tone, double outline);
void Flower(cairo_t* cr, kit::Point ground, double size, const kit::Tone& petals, double outline);

void Boulder(cairo_t* cr, kit::Point centre, double size, double turn, double outline);
void PoisonPuddle(cairo_t* cr, kit::Point centre, double radiusX, double radiusY, double outline);
// Curved strokes either side of something that shakes.
void ShakeMarks(cairo_t* cr, kit::Point centre, double radius, double spread, double outline);

}  // namespace story
