/*
 * Reads a level's text source line by line into a theme, backdrop bands and a grid of cells, and
 * stops at the first fault with its position. Parse hands each line that has content to ParseLine,
 * which picks a parser by the first word until the map line and takes what follows as grid rows.
 * The parsers share the current line number, which Fail puts into the caller's message. Checks
 * that need the whole source wait for CheckComplete.
 */
#include "tools/levels/MapSource.h"

#include <cctype>
#include <sstream>

namespace {

bool IsBlankOrComment(const std::string& line) {
    const size_t first = line.find_first_not_of(" \t");
    return first == std::string::npos || line[first] == ';';
}

// Accepts digits only, so a sign fails. The limit of six characters keeps the value at 999999 or
// less, which fits the int. On failure value may hold part of the number: "12x" leaves 12.
bool ParseCount(const std::string& text, int& value) {
    if (text.empty() || text.size() > 6)
        return false;
    value = 0;
    for (char c : text) {
        if (!std::isdigit(static_cast<unsigned char>(c)))
            return false;
        value = value * 10 + (c - '0');
    }
    return true;
}

std::string Joined(const std::vector<std::string>& names) {
    std::string joined;
    for (const std::string& name : names)
        joined += (joined.empty() ? "" : ", ") + name;
    return joined;
}

}  // namespace

// Expects a freshly made MapSource, since the line counter, flags and rows are not reset here.
bool MapSource::Parse(const std::string& text, const std::string& sourcePath,
                      std::string& message) {
    path = sourcePath;
    error = &message;
    std::istringstream lines(text);
    std::string line;
    while (std::getline(lines, line)) {
        ++lineNumber;
        // getline strips only the line feed, so with CRLF line ends a carriage return would
        // otherwise be read as a map cell.
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        if (!IsBlankOrComment(line) && !ParseLine(line))
            return false;
    }
    ++lineNumber;  // faults found at the end are reported past the last line
    return CheckComplete();
}

// In the row "01 #........#" the first cell is in text column 4, so map column 2 is reported as
// text column 6. The row must exist, as the index is not checked.
std::string MapSource::Where(int column, int row) const {
    return path + ":" + std::to_string(rowLines[size_t(row)]) + ":" +
           std::to_string(rowCellColumns[size_t(row)] + column);
}

// Relies on at least one band, the first from row 0 and the others in rising order, which a
// successful Parse ensures. With bands from 0 and 16, row 15 is still in the first and row 16 in
// the second.
const std::string& MapSource::BackdropAt(int row) const {
    size_t band = 0;
    while (band + 1 < bands.size() && bands[band + 1].fromRow <= row)
        ++band;
    return bands[band].kind;
}

std::vector<MapSource::Word> MapSource::Words(const std::string& line) {
    std::vector<Word> words;
    size_t at = 0;
    while ((at = line.find_first_not_of(" \t", at)) != std::string::npos) {
        const size_t end = line.find_first_of(" \t", at);
        const size_t length = (end == std::string::npos ? line.size() : end) - at;
        words.push_back(Word{line.substr(at, length), int(at) + 1});
        at += length;
    }
    return words;
}

bool MapSource::ParseLine(const std::string& line) {
    if (inMap)
        return ParseRow(line);
    const std::vector<Word> words = Words(line);
    // Blank lines are dropped before this, so there is a first word.
    const Word& directive = words.front();
    if (directive.text == "theme")
        return ParseTheme(words);
    if (directive.text == "backdrop")
        return ParseBackdrop(words);
    if (directive.text != "map") {
        return Fail(directive.column,
                    "unknown line '" + directive.text + "'; expected theme, backdrop or map");
    }
    if (words.size() != 1)
        return Fail(words[1].column, "nothing may follow 'map' on its line");
    if (!hasTheme)
        return Fail(directive.column, "the map needs a theme line before it");
    inMap = true;
    return true;
}

bool MapSource::ParseTheme(const std::vector<Word>& words) {
    if (hasTheme)
        return Fail(words[0].column, "a second theme line");
    if (words.size() != 2)
        return Fail(words[0].column, "expected 'theme forest' or 'theme crystal'");
    if (!ThemeNamed(words[1].text, theme)) {
        return Fail(words[1].column,
                    "unknown theme '" + words[1].text + "'; expected forest or crystal");
    }
    hasTheme = true;
    return true;
}

// The theme has to come first because it decides which kinds are accepted.
bool MapSource::ParseBackdrop(const std::vector<Word>& words) {
    if (!hasTheme)
        return Fail(words[0].column, "the backdrop needs a theme line before it");
    const bool hasFrom = words.size() == 4 && words[2].text == "from";
    if (words.size() != 2 && !hasFrom)
        return Fail(words[0].column, "expected 'backdrop KIND' or 'backdrop KIND from ROW'");
    const Word& kind = words[1];
    const TileSet tiles(theme);
    if (!tiles.HasBackdrop(kind.text)) {
        return Fail(kind.column, "the " + kind.text + " backdrop is not one of " +
                                     Joined(tiles.BackdropKinds()));
    }
    BackdropBand band{kind.text, 0, lineNumber};
    if (hasFrom) {
        const Word& row = words[3];
        if (!ParseCount(row.text, band.fromRow))
            return Fail(row.column, "'" + row.text + "' is not a row number");
        // Backdrop pictures are blocks four cells high, so a band can begin only at a block's
        // edge: 16 passes, 18 does not.
        if (band.fromRow % TileSet::kBackdropCells != 0) {
            return Fail(row.column, "a backdrop band starts at a multiple of " +
                                        std::to_string(TileSet::kBackdropCells));
        }
    }
    if (bands.empty() && band.fromRow != 0)
        return Fail(words.front().column, "the first backdrop band starts at row 0");
    if (!bands.empty() && band.fromRow <= bands.back().fromRow)
        return Fail(words.front().column, "backdrop bands go down the map, each below the last");
    bands.push_back(band);
    return true;
}

// The expected label is the number of rows read so far, so a missing, repeated or swapped row is
// caught where it happens. Leading zeros are fine: 01 reads as 1.
bool MapSource::ParseRow(const std::string& line) {
    const int row = Height();
    const size_t labelEnd = line.find_first_not_of("0123456789");
    int label = -1;
    if (labelEnd == 0 || !ParseCount(line.substr(0, labelEnd), label))
        return Fail(1, "map row " + std::to_string(row) + " must start with its number");
    if (label != row) {
        return Fail(1, "map row " + std::to_string(row) + " is numbered " + std::to_string(label));
    }
    if (labelEnd == std::string::npos || line[labelEnd] != ' ')
        return Fail(int(labelEnd) + 1, "a space must follow the row number");

    const size_t first = labelEnd + 1;
    // Each character after that one space is a cell, so a second or trailing space is reported as
    // an unknown cell.
    std::vector<Cell> cells;
    for (size_t at = first; at < line.size(); ++at) {
        Cell cell;
        if (!CellFor(line[at], cell)) {
            return Fail(int(at) + 1, std::string("unknown map cell '") + line[at] +
                                         "'; the legend has " + LegendSymbols());
        }
        cells.push_back(cell);
    }
    if (cells.empty())
        return Fail(int(first) + 1, "map row " + std::to_string(row) + " has no cells");
    // The fault points at the first surplus cell, or just past the end of a short row. With cells
    // from text column 4 and a width of 10, a row of 12 cells gives column 14.
    if (row > 0 && int(cells.size()) != Width()) {
        return Fail(int(first + std::min(cells.size(), size_t(Width()))) + 1,
                    "map row " + std::to_string(row) + " has " + std::to_string(cells.size()) +
                        " cells where row 0 has " + std::to_string(Width()));
    }
    rows.push_back(std::move(cells));
    rowLines.push_back(lineNumber);
    rowCellColumns.push_back(int(first) + 1);
    return true;
}

bool MapSource::CheckComplete() {
    if (!hasTheme)
        return Fail(1, "the source has no theme line");
    if (rows.empty())
        return Fail(1, "the source has no map rows");
    // A source without backdrop lines gets the theme's first kind from top to bottom: woods for
    // forest, cave for crystal.
    if (bands.empty())
        bands.push_back(BackdropBand{TileSet(theme).BackdropKinds().front(), 0, 0});
    for (const BackdropBand& band : bands) {
        if (band.fromRow >= Height()) {
            // Reading has moved past the band's line, so the number is set back for Fail to name
            // the line that declared it.
            lineNumber = band.line;
            return Fail(1, "the backdrop band from row " + std::to_string(band.fromRow) +
                               " starts below the map's last row, " + std::to_string(Height() - 1));
        }
    }
    return true;
}

// Returns false so that a parser can report a fault and give up in one statement.
bool MapSource::Fail(int column, const std::string& message) {
    *error =
        path + ":" + std::to_string(lineNumber) + ":" + std::to_string(column) + ": " + message;
    return false;
}
