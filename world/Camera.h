// Where the view looks: the world point drawn at the top-left corner of the
// play area. A world point (wx, wy) shows on the screen at
// (wx - x, wy - y + 128). The hero stays at screen (512, 384) until the view
// meets an edge of the map.
#pragma once

struct Camera {
    double x;
    double y;
};

// From the hero's position and the level's size in tiles.
Camera CameraFor(double heroX, double heroY, int levelWidth, int levelHeight);
