// Paints a theme's whole tile set, one PNG per picture of the TileSet.
#pragma once

#include <cairo.h>

#include <filesystem>
#include <string>

#include "tools/levels/TileSet.h"

// Draws one frame of a picture; false when no painter knows the picture.
bool PaintTileFrame(cairo_t* cr, Theme theme, const TileImage& image, int frame);
// Writes every picture under dataFolder/GameImages/Tiles/<Theme>/. False with
// a message naming the picture that could not be painted or written.
bool PaintTileSet(Theme theme, const std::filesystem::path& dataFolder, std::string& error);
