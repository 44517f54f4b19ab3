/*
 * Builds map sources from bare rows, runs them through the parser and the compiler, and turns the
 * compiled tile numbers back into picture names that tests can compare.
 */
#include "tests/levels/MapFixture.h"

#include "tools/levels/LevelCompiler.h"
#include "tools/levels/MapSource.h"

std::string MapText(const std::vector<std::string>& rows, const std::string& theme,
                    const std::string& bands) {
    // The bands go in as they are, so each must end with its own newline or "map" would join the
    // last one.
    std::string text = "theme " + theme + "\n" + bands + "map\n";
    for (size_t row = 0; row < rows.size(); ++row) {
        // Pads to two digits: row 7 becomes "07", row 12 stays "12".
        text += (row < 10 ? "0" : "") + std::to_string(row) + " " + rows[row] + "\n";
    }
    return text;
}

Compiled CompileText(const std::string& text) {
    Compiled compiled;
    MapSource source;
    // Compiling is skipped when parsing fails, so the error is then the parser's.
    compiled.ok = source.Parse(text, "fixture.map", compiled.error) &&
                  LevelCompiler(source).Compile(compiled.level, compiled.error);
    return compiled;
}

std::string KeyAt(const CompiledLevel& level, int layer, int column, int row) {
    const int tile = level.Tile(layer, column, row);
    if (tile == 0)
        return "";
    // Tile numbers start at 1 because 0 means nothing is drawn; tile 1 is images[0].
    const std::string& name = level.images[size_t(tile - 1)].name;
    // Without a backslash rfind gives npos, and npos + 1 wraps to 0, which keeps the whole name.
    return name.substr(name.rfind('\\') + 1);
}

std::string ShapeAt(const CompiledLevel& level, int layer, int column, int row) {
    const std::string key = KeyAt(level, layer, column, row);
    const size_t variant = key.find("_v");
    return variant == std::string::npos ? key : key.substr(0, variant);
}
