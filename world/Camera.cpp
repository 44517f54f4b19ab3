#include "world/Camera.h"

namespace {
double Follow(double hero, double half, int tiles, int viewTiles) {
    if (hero < half)
        return 0;
    if (hero < (tiles - viewTiles / 2) * 32.0)
        return hero - half;
    return (tiles - viewTiles) * 32.0;
}
}  // namespace

Camera CameraFor(double heroX, double heroY, int levelWidth, int levelHeight) {
    return Camera{Follow(heroX, 512, levelWidth, 32), Follow(heroY, 256, levelHeight, 16)};
}
