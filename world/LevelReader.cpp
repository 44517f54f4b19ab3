/*
 * Parses a level in one forward pass: size, separator line, four tile layers, collision grid, then
 * image records. The size comes first because it allocates the grids that the later sections fill
 * in place. A one-character lookahead lets the section loops tell another field from a line end or
 * the section's end. A failure at any step travels back as false to Read, which discards what was
 * stored.
 */
#include "world/LevelReader.h"

#include <algorithm>
#include <cstdint>

#include "world/Level.h"

LevelReader::LevelReader(std::istream& LoadStream, Level& into)
    : source(LoadStream.rdbuf()), level(into) {}

bool LevelReader::Read(std::vector<ImageRecord>& images) {
    if (ReadContent(images))
        return true;
    // The grids may be allocated and partly filled by now, and no half-read level may remain.
    level.FreeGrids();
    images.clear();
    return false;
}

bool LevelReader::ReadContent(std::vector<ImageRecord>& images) {
    if (!ReadSize())
        return false;
    for (int section = 0; section <= kCollisionSection; ++section) {
        if (!ReadGridSection(section))
            return false;
    }
    // Images come last, so only now can tile numbers be checked against them.
    return ReadImageRecords(images) && TileNumbersWithin(int(images.size()));
}

bool LevelReader::ReadSize() {
    int width = 0;
    int height = 0;
    if (!ReadNumber('\n', width) || !ReadNumber('\n', height))
        return false;
    // The separator line: one character and its line end.
    if (Get() == kEnd || Get() == kEnd)
        return false;
    // Zero passes, but then any grid record fails InGrid. Both sides are bounded before they are
    // multiplied: 4096 x 4096 passes here and is refused below, as 16,777,216 cells exceed
    // 1,048,576.
    if (width < 0 || height < 0 || width > Level::kMaxMapTiles || height > Level::kMaxMapTiles) {
        return false;
    }
    const size_t cells = size_t(width) * size_t(height);
    if (cells > size_t(Level::kMaxMapCells))
        return false;
    level.width = width;
    level.height = height;
    for (std::vector<int>& layer : level.layers)
        layer.assign(cells, 0);
    level.collision.assign(cells, CollisionCell{});
    level.gridsAllocated = true;
    return true;
}

// Fields: column, row, tile number or collision kind, collision tag; later
// fields are read and dropped.
bool LevelReader::ReadGridSection(int section) {
    std::array<int, 4> fields{};
    size_t fieldIndex = 0;
    for (;;) {
        const int next = Peek();
        if (next == kEnd)
            return false;
        // Tested only where a field would start: inside a number, ReadNumber takes a dash as a
        // digit worth -3, so "1-." gives 7.
        if (next == '-') {
            Get();
            return Get() != kEnd;
        }
        // The last number ends with a dot too, so a line end here closes the record: "3.5.12."
        // puts tile 12 at column 3, row 5. An empty line also counts as a record and, in a layer,
        // sets cell (0, 0) to 0.
        if (next == '\n') {
            if (!StoreGridRecord(section, fields))
                return false;
            // A collision record without a kind takes the previous one's.
            const int kind = fields[2];
            fields = {};
            if (section == kCollisionSection)
                fields[2] = kind;
            fieldIndex = 0;
            Get();
            continue;
        }
        int value = 0;
        if (!ReadNumber('.', value))
            return false;
        if (fieldIndex < fields.size())
            fields[fieldIndex] = value;
        ++fieldIndex;
    }
}

bool LevelReader::StoreGridRecord(int section, const std::array<int, 4>& fields) {
    const int column = fields[0];
    const int row = fields[1];
    if (!level.InGrid(column, row))
        return false;
    if (section == kCollisionSection) {
        level.Cell(column, row) = CollisionCell{fields[3], fields[2]};
    } else {
        level.Tile(section, column, row) = fields[2];
    }
    return true;
}

// Fields: ordinal, name up to "#", frame count, a dropped number, frame
// width, frame height; later fields are read and dropped.
bool LevelReader::ReadImageRecords(std::vector<ImageRecord>& images) {
    ImageRecord record;
    size_t fieldIndex = 0;
    for (;;) {
        const int next = Peek();
        if (next == kEnd)
            return false;
        if (next == '?')
            return true;
        if (next == '\n') {
            // Checked before storing, so an empty line, whose counts are all zero, is refused.
            if (record.frameCount < 1 || record.frameWidth < 1 || record.frameHeight < 1 ||
                images.size() == kMaxImages) {
                return false;
            }
            images.push_back(std::move(record));
            record = ImageRecord{};
            fieldIndex = 0;
            Get();
            continue;
        }
        if (fieldIndex == 1) {
            if (!ReadName(record.name))
                return false;
        } else {
            int value = 0;
            if (!ReadNumber('.', value))
                return false;
            if (fieldIndex == 2)
                record.frameCount = value;
            if (fieldIndex == 4)
                record.frameWidth = value;
            if (fieldIndex == 5)
                record.frameHeight = value;
        }
        ++fieldIndex;
    }
}

// Tile n shows image n - 1 and 0 draws nothing, so a number equal to imageCount is still valid:
// with 70 images, 70 passes and 71 fails.
bool LevelReader::TileNumbersWithin(int imageCount) {
    for (const std::vector<int>& layer : level.layers) {
        const bool outside = std::any_of(layer.begin(), layer.end(), [imageCount](int tile) {
            return tile < 0 || tile > imageCount;
        });
        if (outside)
            return false;
    }
    return true;
}

int LevelReader::Peek() {
    if (!hasLookahead) {
        lookahead = ReadRaw();
        hasLookahead = true;
    }
    return lookahead;
}

int LevelReader::Get() {
    const int next = Peek();
    hasLookahead = false;
    return next;
}

int LevelReader::ReadRaw() {
    using traits = std::streambuf::traits_type;
    int next = source->sbumpc();
    // sgetc looks without consuming, so a carriage return with no line feed after it is returned
    // as it stands.
    if (next == '\r' && source->sgetc() == '\n')
        next = source->sbumpc();
    return next == traits::eof() ? kEnd : next;
}

// An empty field gives 0, and "128" gives 8 + 2 x 10 + 1 x 100. A line end is no delimiter when a
// dot is expected: it is taken as one more digit and reading runs on into the next line.
bool LevelReader::ReadNumber(int delimiter, int& value) {
    vStored_Ints.clear();
    for (int next = Get(); next != delimiter; next = Get()) {
        if (next == kEnd || vStored_Ints.size() == kMaxNumberLength)
            return false;
        vStored_Ints.push_back(static_cast<signed char>(next));
    }
    // 32-bit arithmetic that wraps, as a long run of digits does in an int.
    std::uint32_t sum = 0;
    std::uint32_t power = 1;
    for (auto entry = vStored_Ints.rbegin(); entry != vStored_Ints.rend(); ++entry) {
        sum += std::uint32_t(*entry - '0') * power;
        power *= 10;
    }
    vStored_Ints.clear();
    value = std::int32_t(sum);
    return true;
}

bool LevelReader::ReadName(std::string& Loaded_Filename) {
    for (int next = Get(); next != '#'; next = Get()) {
        if (next == kEnd || Loaded_Filename.size() == kMaxNameLength)
            return false;
        Loaded_Filename += char(next);
    }
    return true;
}
