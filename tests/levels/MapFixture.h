// Map sources for tests, written as rows of legend characters, and what the
// compiler makes of them.
#pragma once

#include <string>
#include <vector>

#include "tools/levels/CompiledLevel.h"

// A source with the theme, any further lines (backdrop bands), then the
// map rows numbered from 0.
std::string MapText(const std::vector<std::string>& rows, const std::string& theme = "forest",
                    const std::string& bands = "");

struct Compiled {
    bool ok = false;
    std::string error;
    CompiledLevel level;
};
// Parses and compiles a source named "fixture.map".
Compiled CompileText(const std::string& text);

// The picture's name below the theme's folder, e.g. "ground_nw" or
// "ground_n_v2"; empty where the layer draws nothing.
std::string KeyAt(const CompiledLevel& level, int layer, int column, int row);
// The same without a variant's "_vN".
std::string ShapeAt(const CompiledLevel& level, int layer, int column, int row);
