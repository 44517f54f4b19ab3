// Turns a map source into a level: the collision grid from the solid cells,
// and the pictures from each cell and its neighbours. Layer 0 holds the
// backdrop, layer 1 the ground, platforms and whatever stands behind the
// hero, layer 2 the decorations in front of him, layer 3 the water.
#pragma once

#include <string>

#include "tools/levels/CompiledLevel.h"
#include "tools/levels/MapSource.h"
#include "tools/levels/TileSet.h"

class LevelCompiler {
  public:
    explicit LevelCompiler(const MapSource& map);

    // False when a cell cannot be drawn where it stands (a vine with nothing
    // to hang from, water that would spill), with "path:line:column: why".
    bool Compile(CompiledLevel& level, std::string& error);

  private:
    enum Layer { Backdrop, Behind, Front, Liquid };

    void LayBackdrop();
    bool PlaceCell(int column, int row);
    void PlaceGround(int column, int row);
    void PlaceSlab(int column, int row, const std::string& kind);
    bool PlaceVine(int column, int row);
    bool PlaceStalactite(int column, int row);
    bool PlaceTuft(int column, int row);
    bool PlaceCrystal(int column, int row);
    bool PlaceWater(int column, int row);
    bool PlaceShrine(int column, int row);
    void Put(Layer layer, int column, int row, const std::string& key);
    // Tile numbers become positions in the list of the images in use.
    void NumberImages();

    // Outside the map everything counts as ground.
    bool IsGround(int column, int row) const;
    bool IsSolid(int column, int row) const;
    bool Is(Cell cell, int column, int row) const;
    bool Fail(int column, int row, const std::string& message);

    const MapSource& source;
    TileSet tiles;
    CompiledLevel* level = nullptr;
    std::string* error = nullptr;
    std::string missingPicture;  // a key the tile set lacks: a fault of this compiler
};
