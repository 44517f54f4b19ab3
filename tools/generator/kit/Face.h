// Cartoon eyes and mouths that the rigs place on their bodies.
#pragma once

#include <cairo.h>

#include "tools/generator/kit/Geometry.h"
#include "tools/generator/kit/Palette.h"

namespace kit {

struct EyeStyle {
    double radiusX = 6;
    double radiusY = 7;
    double pupil = 0.55;  // pupil radius as a share of the eye's
    Tone white = tones::kEyeWhite;
    Tone iris = tones::kPupil;
};

enum class EyeLook {
    Open,      // a white eye with a pupil
    Squeezed,  // shut tight: a ">" or "<" mark, for hits
    Dazed,     // an X, for knock-outs
};

// openness 0 (shut, a lash line) .. 1 (open); look moves the pupil (-1..1 on
// each axis, toward larger x and y at +1).
void Eye(cairo_t* cr, Point centre, const EyeStyle& style, double openness, Point look,
         double outline);
void MarkedEye(cairo_t* cr, Point centre, double size, EyeLook look, bool pointsRight,
               double outline);

// A curved mouth from left to right; curve > 0 smiles, < 0 frowns. With open
// > 0 it is an open mouth of that depth in pixels.
void Mouth(cairo_t* cr, Point left, Point right, double curve, double open, double outline);

}  // namespace kit
