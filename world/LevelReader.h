// Reads the text of a level file into a level's size and grids, one character
// at a time, and returns its image records without loading any picture.
#pragma once

#include <array>
#include <istream>
#include <string>
#include <vector>

class Level;

// One image record: the picture's name without ".png" and its frame layout.
struct ImageRecord {
    std::string name;
    int frameCount = 0;
    int frameWidth = 0;
    int frameHeight = 0;
};

class LevelReader {
  public:
    LevelReader(std::istream& LoadStream, Level& into);

    // Fills width, height, the four layers and the collision grid. False when
    // the content cannot be placed or passes one of the limits below; the
    // grids are then freed. Nothing after the final "?" is read.
    bool Read(std::vector<ImageRecord>& images);

  private:
    bool ReadContent(std::vector<ImageRecord>& images);
    bool ReadSize();
    // Layers 0 to 3; kCollisionSection for the collision grid.
    bool ReadGridSection(int section);
    bool StoreGridRecord(int section, const std::array<int, 4>& fields);
    bool ReadImageRecords(std::vector<ImageRecord>& images);
    bool TileNumbersWithin(int imageCount);

    // A carriage return right before a line feed is dropped; kEnd past the end.
    int Peek();
    int Get();
    int ReadRaw();
    // The characters up to the delimiter, each counting c - '0' at its place.
    bool ReadNumber(int delimiter, int& value);
    // The characters up to "#".
    bool ReadName(std::string& Loaded_Filename);

    static constexpr int kEnd = -1;
    static constexpr int kCollisionSection = 4;
    // Limits no real map comes near (numbers of a few digits, names of a few
    // dozen characters, some 70 images), so that a damaged or hostile file is
    // refused before it costs much time or memory: characters of one number,
    // of one image name, and image records (each loads a picture).
    static constexpr size_t kMaxNumberLength = 32;
    static constexpr size_t kMaxNameLength = 4096;
    static constexpr size_t kMaxImages = 4096;

    std::streambuf* source;
    Level& level;
    int lookahead = kEnd;
    bool hasLookahead = false;
    std::vector<int> vStored_Ints;
};
