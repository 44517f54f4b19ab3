// A strip of equal frames drawn with Cairo and written as one PNG with alpha.
#pragma once

#include <cairo.h>

#include <functional>
#include <string>

#include "tools/levels/tiles/Palette.h"

class Canvas {
  public:
    Canvas(int frames, int frameWidth, int frameHeight);
    ~Canvas();
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;

    // Calls draw for every frame in the frame's own coordinates, clipped to it.
    void DrawFrames(const std::function<void(cairo_t* cr, int frame)>& draw);
    bool WritePng(const std::string& path) const;

  private:
    int frames;
    int width;
    int height;
    cairo_surface_t* surface;
};

void SetColour(cairo_t* cr, Rgb colour, double alpha = 1.0);
// Fills the current path and strokes it with the dark outline.
void FillOutlined(cairo_t* cr, Rgb fill, Rgb outline, double lineWidth);
void EllipsePath(cairo_t* cr, double centreX, double centreY, double radiusX, double radiusY);
// A soft round glow, brightest in the middle and fading out at the radius.
void Glow(cairo_t* cr, double centreX, double centreY, double radius, Rgb colour, double alpha);
