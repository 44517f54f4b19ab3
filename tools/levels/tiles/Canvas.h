// A strip of equal frames drawn with Cairo and written as one PNG with alpha.
#pragma once

#include <cairo.h>

#include <functional>
#include <string>

class Canvas {
  public:
    Canvas(int frameCount, int frameWidth, int frameHeight);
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
