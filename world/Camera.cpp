/*
 * Works out the two axes of the view separately, each from the hero's position and the map's
 * length.
 */
#include "world/Camera.h"

#include "world/Tile.h"

namespace {
// The play area in tiles, 1024 x 512 pixels.
constexpr int kViewColumns = 32, kViewRows = 16;

// With 32-pixel tiles and a map 100 wide, a hero at 2000 gives 1488; from 2688 on the view stays
// at 2176.
double Follow(double hero, double half, int tiles, int viewTiles) {
    if (hero < half)
        return 0;
    if (hero < (tiles - viewTiles / 2) * double(kTileSize))
        return hero - half;
    return (tiles - viewTiles) * double(kTileSize);
}
}  // namespace

Camera CameraFor(double heroX, double heroY, int levelWidth, int levelHeight) {
    return Camera{Follow(heroX, 512, levelWidth, kViewColumns),
                  Follow(heroY, 256, levelHeight, kViewRows)};
}
