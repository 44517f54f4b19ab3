// A level's map as its author writes it: a theme, the backdrop's bands and a
// grid of legend characters, one line per row, each line starting with its
// row number:
//
//   ; comments start with a semicolon
//   theme forest
//   backdrop woods
//   backdrop cave from 16      (a band starts at a multiple of 4)
//   map
//   00 ##########
//   01 #........#
//   02 ##########
#pragma once

#include <string>
#include <vector>

#include "tools/levels/MapLegend.h"
#include "tools/levels/TileSet.h"

struct BackdropBand {
    std::string kind;
    int fromRow = 0;
    int line = 0;  // in the source, for messages
};

class MapSource {
  public:
    // False at the first fault, with "path:line:column: what is wrong".
    bool Parse(const std::string& text, const std::string& path, std::string& error);

    int Width() const { return rows.empty() ? 0 : int(rows.front().size()); }
    int Height() const { return int(rows.size()); }
    bool Inside(int column, int row) const {
        return column >= 0 && row >= 0 && column < Width() && row < Height();
    }
    // Only for cells inside the map.
    Cell At(int column, int row) const { return rows[size_t(row)][size_t(column)]; }
    // "path:line:column" of a cell's character, for messages about it.
    std::string Where(int column, int row) const;
    // The backdrop kind of a row.
    const std::string& BackdropAt(int row) const;

    Theme theme = Theme::Forest;
    std::vector<BackdropBand> bands;

  private:
    // A word of a directive line and its 1-based column.
    struct Word {
        std::string text;
        int column;
    };
    static std::vector<Word> Words(const std::string& line);

    bool ParseLine(const std::string& line);
    bool ParseTheme(const std::vector<Word>& words);
    bool ParseBackdrop(const std::vector<Word>& words);
    bool ParseRow(const std::string& line);
    bool CheckComplete();
    bool Fail(int column, const std::string& message);

    std::string path;
    std::string* error = nullptr;
    int lineNumber = 0;
    bool hasTheme = false;
    bool inMap = false;
    std::vector<std::vector<Cell>> rows;
    std::vector<int> rowLines;
    std::vector<int> rowCellColumns;  // 1-based column of each row's first cell
};
