// rozevurivi-levelview [--data DIR] [--marks] LEVEL OUT.png X Y
//     The play area as the game shows it with the hero at world (X, Y).
// rozevurivi-levelview [--data DIR] [--marks] --whole SHRINK LEVEL OUT.png
//     The whole map, shrunk SHRINK times on each axis.
// rozevurivi-levelview [--data DIR] --beside LEVEL X Y [LEVEL X Y]... OUT.png
//     Views of levels side by side, the hero in each at world (X, Y).
// --marks tints the cells the placements need solid (blue) or open
// (yellow) and marks each placement's position in red.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "tools/levels/view/MapView.h"

namespace {

int Usage() {
    std::fprintf(stderr,
                 "usage: rozevurivi-levelview [--data DIR] [--marks] LEVEL OUT.png X Y\n"
                 "       rozevurivi-levelview [--data DIR] [--marks] --whole SHRINK LEVEL "
                 "OUT.png\n"
                 "       rozevurivi-levelview [--data DIR] --beside LEVEL X Y [LEVEL X Y]... "
                 "OUT.png\n");
    return 2;
}

// The words are LEVEL X Y triples and the picture's path last.
int SaveBeside(const std::string& data, const std::vector<std::string>& words) {
    if (words.size() < 4 || words.size() % 3 != 1)
        return Usage();
    std::vector<MapView::Spot> spots;
    for (size_t i = 0; i + 1 < words.size(); i += 3)
        spots.push_back({words[i], std::stod(words[i + 1]), std::stod(words[i + 2])});
    const std::string picture = std::filesystem::absolute(words.back()).string();
    MapView view(data);
    if (!view.SaveBeside(spots, picture)) {
        std::fprintf(stderr, "rozevurivi-levelview: cannot load the levels from %s or write %s\n",
                     data.c_str(), picture.c_str());
        return 1;
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    std::string data = ROZ_DEFAULT_DATA_DIR;
    bool marks = false;
    bool beside = false;
    int shrink = 0;
    std::vector<std::string> words;
    for (int i = 1; i < argc; ++i) {
        const std::string word = argv[i];
        if (word == "--data" && i + 1 < argc)
            data = argv[++i];
        else if (word == "--marks")
            marks = true;
        else if (word == "--beside")
            beside = true;
        else if (word == "--whole" && i + 1 < argc)
            shrink = std::max(1, std::atoi(argv[++i]));
        else
            words.push_back(word);
    }
    if (beside)
        return SaveBeside(data, words);
    if (words.size() != (shrink ? 2u : 4u))
        return Usage();

    // The view works in the data folder; the picture goes where it was asked for.
    const std::string picture = std::filesystem::absolute(words[1]).string();
    MapView view(data);
    if (!view.Load(words[0])) {
        std::fprintf(stderr, "rozevurivi-levelview: cannot load the level %s from %s\n",
                     words[0].c_str(), data.c_str());
        return 1;
    }
    const bool saved =
        shrink ? view.SaveWhole(shrink, marks, picture)
               : view.SaveView(std::stod(words[2]), std::stod(words[3]), marks, picture);
    if (!saved) {
        std::fprintf(stderr, "rozevurivi-levelview: cannot write %s\n", picture.c_str());
        return 1;
    }
    return 0;
}
