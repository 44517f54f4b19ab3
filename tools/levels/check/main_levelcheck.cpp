// rozevurivi-levelcheck FILE...
//     Checks compiled maps against what the placed objects need and the
//     hero's ways through them; prints each problem and fails if any.
// rozevurivi-levelcheck --reach FILE
//     Prints the map with the ground the hero can stand on.
// rozevurivi-levelcheck --requirements WIDTH HEIGHT
//     Prints a grid of what the placements need: 'S' solid, 'o' open,
//     '!' both at once, '.' free to draw.
#include <cstdio>
#include <string>
#include <vector>

#include "tools/levels/check/LevelCheck.h"
#include "world/Level.h"

namespace {

int Usage() {
    std::fprintf(stderr,
                 "usage: rozevurivi-levelcheck FILE...\n"
                 "       rozevurivi-levelcheck --reach FILE\n"
                 "       rozevurivi-levelcheck --requirements WIDTH HEIGHT\n");
    return 2;
}

int PrintRequirements(int width, int height) {
    std::vector<std::string> grid(size_t(height), std::string(size_t(width), '.'));
    for (const Requirement& requirement : LevelRules::Requirements()) {
        for (const auto& [column, row] : requirement.cells) {
            if (column >= width || row >= height)
                continue;
            char& cell = grid[size_t(row)][size_t(column)];
            const char wanted = requirement.solid ? 'S' : 'o';
            cell = cell == '.' || cell == wanted ? wanted : '!';
        }
    }
    for (int row = 0; row < height; ++row)
        std::printf("%02d %s\n", row, grid[size_t(row)].c_str());
    return 0;
}

int CheckFiles(int count, char** files) {
    int failures = 0;
    for (int i = 0; i < count; ++i) {
        Level level;
        std::vector<ImageRecord> images;
        std::string error;
        if (!ReadLevelFile(files[i], level, images, error)) {
            std::fprintf(stderr, "%s\n", error.c_str());
            ++failures;
            continue;
        }
        for (const Problem& problem : CheckLevel(level, images)) {
            std::printf("%s: %s: %s\n", files[i], problem.subject.c_str(), problem.text.c_str());
            ++failures;
        }
    }
    return failures == 0 ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2)
        return Usage();
    const std::string first = argv[1];
    if (first == "--requirements") {
        if (argc != 4)
            return Usage();
        return PrintRequirements(std::stoi(argv[2]), std::stoi(argv[3]));
    }
    if (first == "--reach") {
        if (argc != 3)
            return Usage();
        Level level;
        std::vector<ImageRecord> images;
        std::string error;
        if (!ReadLevelFile(argv[2], level, images, error)) {
            std::fprintf(stderr, "%s\n", error.c_str());
            return 1;
        }
        std::fputs(ReachMap(level).c_str(), stdout);
        return 0;
    }
    return CheckFiles(argc - 1, argv + 1);
}
