// Painting in the game's flat cartoon style: every shape gets its base colour,
// one shadow on the side away from the light (lower right), one highlight on
// the lit side (upper left) and the dark outline. Glows are kept for fire,
// shots and magic.
#pragma once

#include <cairo.h>

#include <functional>
#include <initializer_list>

#include "tools/generator/kit/Geometry.h"
#include "tools/generator/kit/Palette.h"

namespace kit {

// The outline width for a frame of this height: about 3 px at 128, 2 at 64.
double OutlineWidth(int frameHeight);

void SetSource(cairo_t* cr, Rgb colour, double alpha = 1);

// How wide the shadow and highlight bands are, as fractions of the shape's size.
struct Shading {
    double shadow = 0.16;
    double highlight = 0.09;
};

// Paints the current path as a shaded, outlined shape and clears the path.
void PaintShape(cairo_t* cr, const Tone& tone, double outline, Shading shading = {});
// Paints the current path for light and fire (flashes, sparks, flames, smoke):
// the base colour with the highlight inside and an outline in the tone's own
// shadow colour in place of the dark one. Clears the path.
void PaintGlowing(cairo_t* cr, const Tone& tone, double outline, double alpha = 1);
// Paints the current path in one colour with the outline and clears the path.
void PaintFlat(cairo_t* cr, Rgb colour, double outline, double alpha = 1);
// Strokes the current path with round ends and clears it. Outline and stroke
// widths are in pixels of the picture, whatever the rig's scale or squash.
void StrokePath(cairo_t* cr, Rgb colour, double width, double alpha = 1);
struct StrokeLayer {
    Rgb colour;
    double width;
};
// Strokes the path that path() adds once per layer, in order: an inked line
// with colour inside, or a coloured band with a line over it.
void StrokeLayers(cairo_t* cr, const std::function<void()>& path,
                  std::initializer_list<StrokeLayer> layers);
// A soft round glow fading out from its centre.
void Glow(cairo_t* cr, Point centre, double radius, Rgb colour, double alpha);

// Draws into a layer of its own, then lays it down lightened toward white by
// flash (0..1, a hit) and with the given opacity (0..1, a fade).
void Composite(cairo_t* cr, double opacity, double flash, const std::function<void()>& draw);

// Transforms about a point, for the rigs: squash keeps the area (a body
// squashed to 0.9 of its height grows to 1/0.9 of its width).
void SquashAbout(cairo_t* cr, Point pivot, double squash);
void RotateAbout(cairo_t* cr, Point pivot, double radians);
void ScaleAbout(cairo_t* cr, Point pivot, double scaleX, double scaleY);
// Draws a rig made for a sprite frame into a scene: the frame's point anchor
// lands on at, enlarged by scale, mirrored to face left when asked.
void PlaceRig(cairo_t* cr, Point anchor, Point at, double scale, bool facingLeft,
              const std::function<void()>& draw);

}  // namespace kit
