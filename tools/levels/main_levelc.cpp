// rozevurivi-levelc SOURCE OUTPUT
// Compiles a map source into a level file. A fault in the source stops it
// with "source:line:column: what is wrong" and no output file.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "tools/levels/LevelCompiler.h"
#include "tools/levels/MapSource.h"

namespace {

int Fail(const std::string& message) {
    std::fprintf(stderr, "%s\n", message.c_str());
    return 1;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3)
        return Fail("usage: rozevurivi-levelc SOURCE OUTPUT");
    const std::string sourcePath = argv[1];
    const std::filesystem::path outputPath = argv[2];
    std::ifstream file(sourcePath, std::ios::binary);
    if (!file)
        return Fail(sourcePath + ": cannot be read");
    std::stringstream text;
    text << file.rdbuf();

    MapSource source;
    CompiledLevel level;
    std::string error;
    if (!source.Parse(text.str(), sourcePath, error) ||
        !LevelCompiler(source).Compile(level, error)) {
        return Fail(error);
    }

    // Written beside the output and moved into place, so that a failed run
    // never leaves half a level behind.
    std::error_code ignored;
    std::filesystem::create_directories(outputPath.parent_path(), ignored);
    const std::filesystem::path partial = outputPath.string() + ".partial";
    {
        std::ofstream out(partial, std::ios::binary | std::ios::trunc);
        out << level.FileText();
        if (!out)
            return Fail(outputPath.string() + ": cannot be written");
    }
    std::filesystem::rename(partial, outputPath, ignored);
    if (ignored)
        return Fail(outputPath.string() + ": cannot be written");
    return 0;
}
