// rozevurivi-tiles DATA_FOLDER
// Paints both themes' tile sets into DATA_FOLDER/GameImages/Tiles/.
#include <cstdio>
#include <string>

#include "tools/levels/tiles/TilePainter.h"

int main(int argc, char** argv) {
    // Exit code 2 means wrong arguments, 1 a failed tile set.
    if (argc != 2) {
        std::fprintf(stderr, "usage: rozevurivi-tiles DATA_FOLDER\n");
        return 2;
    }
    // The first failure ends the run, so Crystal is not started when Forest fails.
    for (Theme theme : {Theme::Forest, Theme::Crystal}) {
        std::string error;
        if (!PaintTileSet(theme, argv[1], error)) {
            std::fprintf(stderr, "rozevurivi-tiles: %s\n", error.c_str());
            return 1;
        }
    }
    return 0;
}
