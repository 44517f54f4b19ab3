// The grid every level is laid out on: tiles and collision cells are squares
// of kTileSize pixels, and a world position lies in the cell (x / kTileSize,
// y / kTileSize), truncated toward zero.
#pragma once

constexpr int kTileSize = 32;
