/*
 * Feeds hand-written level texts to Level::Load and checks the size, tiles, collision cells,
 * images and animations that come out. Small builders join a header, four tile sections, a
 * collision section and image records into one text, which the fixture writes to the working
 * folder and loads. Two kinds of failure are kept apart: a malformed text leaves the level empty,
 * while a file that cannot be read leaves the previous contents in place. Counts of live textures
 * show that pictures are released.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <tuple>

#include "platform/headless.h"
#include "platform/hgeanim.h"
#include "tests/support/DamagedFile.h"
#include "tests/world/LevelTest.h"

namespace {

// After the name, which ends at '#', come the frame count, a field that does not set the speed,
// the frame width and the frame height. Two records make 2 the highest tile number a map may use.
const std::string kTwoImages = "1.g#1.0.32.32.\n2.h#1.0.32.32.\n";

// "40\n20\n-\n", then the four tile sections and the collision section as
// given (each ends in "-\n"), then the image records and "?".
std::string LevelFile(const std::string& sections, const std::string& imageRecords = kTwoImages,
                      const std::string& size = "40\n20\n") {
    return size + "-\n" + sections + imageRecords + "?";
}

// That many image records, all of the same missing picture.
std::string ImageRecords(int count) {
    std::string records;
    // A missing picture does not fail a load, so the record limit can be tested without writing
    // any picture files.
    for (int i = 1; i <= count; ++i)
        records += std::to_string(i) + ".none#1.0.32.32.\n";
    return records;
}

std::string InLayer2(const std::string& record) {
    // The first two dashes leave layers 0 and 1 empty. The record's line end is added here, and
    // the last three dashes close layer 2, layer 3 and the collision section.
    return "-\n-\n" + record + "\n-\n-\n-\n";
}

std::string InCollision(const std::string& records) {
    // Unlike InLayer2 this adds no line end, so the records passed in must bring their own.
    return "-\n-\n-\n-\n" + records + "-\n";
}

using PlacedTile = std::tuple<int, int, int, int>;  // layer, column, row, number

std::vector<PlacedTile> NonZeroTiles(Level& level) {
    std::vector<PlacedTile> tiles;
    // Walking by layer, column and row gives the same order whatever the order of the records in
    // the file, so two lists can be compared directly.
    for (int layer = 0; layer < 4; ++layer) {
        for (int column = 0; column < level.width; ++column) {
            for (int row = 0; row < level.height; ++row) {
                const int number = level.Tile(layer, column, row);
                if (number != 0)
                    tiles.emplace_back(layer, column, row, number);
            }
        }
    }
    return tiles;
}

class LevelReaderTest : public LevelTest {
  protected:
    LevelReaderTest() {
        // These are the pictures kTwoImages names, so a load with those records creates two live
        // textures.
        WritePicture("g", 32, 32, 0xFFFF0000);
        WritePicture("h", 32, 32, 0xFF00FF00);
    }

    void ExpectEmpty() {
        EXPECT_EQ(level.width, 0);
        EXPECT_EQ(level.height, 0);
        EXPECT_EQ(level.imageCount, 0);
        // The flag is checked apart from the vectors, since it could stay set after they were
        // emptied.
        EXPECT_FALSE(level.gridsAllocated);
        EXPECT_TRUE(level.images.empty());
        EXPECT_TRUE(level.tileAnimations.empty());
        EXPECT_TRUE(level.collision.empty());
        for (const std::vector<int>& layer : level.layers)
            EXPECT_TRUE(layer.empty());
    }
};

TEST_F(LevelReaderTest, TileRecordsFollowTheNumberRule) {
    struct Case {
        std::string record;
        PlacedTile tile;
    };
    // Each character adds its code minus 48 to ten times the value so far: ':' is 58, so "1:" is
    // 10 + 10 = 20, and "4\r" is 40 - 35 = 5. The 31 zeros and the 7 make 32 characters, the
    // longest number accepted.
    const Case cases[] = {
        {"5.3.2.", {2, 5, 3, 2}},
        {"007.3.1.", {2, 7, 3, 1}},
        {".3.1.", {2, 0, 3, 1}},     // an empty number is 0
        {"5.3.2.9.", {2, 5, 3, 2}},  // the fourth field is dropped
        {"5.3.2.9.8.7.", {2, 5, 3, 2}},
        {"1:.0.1.", {2, 20, 0, 1}},  // ':' counts as 10 in the units place
        {"4\r.0.1.", {2, 5, 0, 1}},  // a lone carriage return counts as 13 - 48
        {std::string(31, '0') + "7.3.1.", {2, 7, 3, 1}},  // as long as a number may be
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.record);
        ASSERT_TRUE(LoadText(LevelFile(InLayer2(c.record))));
        // Comparing the whole list also catches a stray tile in another cell or layer.
        EXPECT_EQ(NonZeroTiles(level), std::vector<PlacedTile>{c.tile});
    }
}

TEST_F(LevelReaderTest, HeaderNumbersGiveTheSize) {
    struct Case {
        std::string size;
        int width, height;
    };
    // Two empty lines are a valid map of 0 by 0. A side may reach 4096 and the area 1024 * 1024 =
    // 1048576 cells; the malformed cases go past each of these.
    const Case cases[] = {{"40\n20\n", 40, 20},   {"007\n0019\n", 7, 19},
                          {"\n\n", 0, 0},         {"4096\n1\n", 4096, 1},
                          {"1\n4096\n", 1, 4096}, {"1024\n1024\n", 1024, 1024}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.size);
        ASSERT_TRUE(LoadText(LevelFile("-\n-\n-\n-\n-\n", kTwoImages, c.size)));
        EXPECT_EQ(level.width, c.width);
        EXPECT_EQ(level.height, c.height);
        // The grids take their size from the header alone: no section here has a record, yet the
        // cells are there.
        EXPECT_EQ(level.layers[3].size(), size_t(c.width * c.height));
        EXPECT_EQ(level.collision.size(), size_t(c.width * c.height));
    }
}

TEST_F(LevelReaderTest, LaterRecordOfTheSameCellWins) {
    // Both records name cell (5, 3) of layer 0. A duplicate is not an error; the 2 overwrites the
    // 1.
    ASSERT_TRUE(LoadText(LevelFile("5.3.1.\n5.3.2.\n-\n-\n-\n-\n-\n")));
    EXPECT_EQ(NonZeroTiles(level), (std::vector<PlacedTile>{{0, 5, 3, 2}}));
}

TEST_F(LevelReaderTest, CollisionRecordsCarryTheKindButNotTheTag) {
    struct Case {
        std::string records;
        int kind, tag;  // of cell (4, 4)
    };
    // In "1.1.2.5." followed by "4.4." the second record has no kind and takes over the 2, but its
    // tag is 0 and not 5. A written 0 is a kind like any other, so the record after it inherits 0.
    const Case cases[] = {
        {"4.4.2.7.\n", 2, 7},
        {"4.4.\n", 0, 0},  // the first record has no previous kind
        {"1.1.2.5.\n4.4.\n", 2, 0},
        {"1.1.2.5.\n4.4.1.\n", 1, 0},  // a kind of its own replaces the carried one
        {"1.1.2.\n2.2.0.\n4.4.\n", 0, 0},
        {"4.4.1.3.9.9.\n", 1, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.records);
        ASSERT_TRUE(LoadText(LevelFile(InCollision(c.records))));
        EXPECT_EQ(level.Cell(4, 4).kind, c.kind);
        EXPECT_EQ(level.Cell(4, 4).tag, c.tag);
        // The carried kind reaches only cells that have a record; this neighbour has none.
        EXPECT_EQ(level.Cell(3, 4).kind, 0);
    }
}

TEST_F(LevelReaderTest, ImageRecordsBecomeSheetsAndAnimations) {
    WritePicture("Tiles\\a.b", 64, 16, 0xFF0000FF);
    // The dot in "a.b" belongs to the name, because only '#' ends it. The 64 by 16 strip holds
    // four frames of 16. In the third record the 7 leaves the speed at 10 and the extra 9 is
    // dropped.
    const std::string images =
        "1.g#1.0.32.32.\n"
        "2.Tiles\\a.b#4.0.16.16.\n"
        "3.h#1.7.32.32.9.\n";
    ASSERT_TRUE(LoadText(LevelFile("-\n-\n-\n-\n-\n", images)));

    ASSERT_EQ(level.imageCount, 3);
    ASSERT_EQ(level.images.size(), 3u);
    ASSERT_EQ(level.tileAnimations.size(), 3u);
    EXPECT_EQ(level.images[1].path, "Tiles\\a.b.png");
    EXPECT_NE(level.images[1].texture, 0u);
    const int frames[] = {1, 4, 1};
    const float frameSizes[] = {32, 16, 32};
    for (size_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(level.images[i].frameCount, frames[i]);
        EXPECT_EQ(level.images[i].fps, 10);
        EXPECT_EQ(level.tileAnimations[i]->GetFrames(), frames[i]);
        EXPECT_EQ(level.tileAnimations[i]->GetSpeed(), 10.0f);
        EXPECT_EQ(level.tileAnimations[i]->GetWidth(), frameSizes[i]);
        EXPECT_EQ(level.tileAnimations[i]->GetHeight(), frameSizes[i]);
        EXPECT_EQ(level.tileAnimations[i]->GetTexture(), level.images[i].texture);
        // An image with a single frame has nothing to advance, so its animation stays stopped.
        EXPECT_EQ(level.tileAnimations[i]->IsPlaying(), frames[i] > 1);
    }
}

TEST_F(LevelReaderTest, CarriageReturnLineEndsReadLikeLineFeeds) {
    FixtureLevel fixture;
    fixture.collision = {"......", "..#...", "####=="};
    fixture.layers[0] = {"", "..1...", "222222"};
    fixture.layers[3] = {"1"};
    fixture.images = {{"g"}, {"h", 3, 16, 32}};
    const std::string lineFeeds = fixture.Text();
    std::string carriageReturns;
    // Before a line feed the carriage return must be dropped. Counted like a digit it would turn
    // the width "6\r" into 60 - 35 = 25.
    for (char c : lineFeeds)
        carriageReturns += c == '\n' ? std::string("\r\n") : std::string(1, c);

    ASSERT_TRUE(LoadText(lineFeeds));
    const auto tiles = NonZeroTiles(level);
    std::vector<std::pair<int, int>> cells;
    for (const CollisionCell& cell : level.collision)
        cells.emplace_back(cell.kind, cell.tag);
    // One 1 and six 2s in layer 0 and the 1 in layer 3 make 8. Without this check two empty lists
    // would pass as equal.
    ASSERT_EQ(tiles.size(), 8u);

    // A second level keeps both results side by side. The fixture clears only its own, so this one
    // is cleared at the end of the test.
    Level crlf;
    folder.Write("Levels\\crlf.tuvilvl", carriageReturns);
    ASSERT_TRUE(crlf.Load("crlf"));
    EXPECT_EQ(crlf.width, 6);
    EXPECT_EQ(crlf.height, 3);
    EXPECT_EQ(NonZeroTiles(crlf), tiles);
    std::vector<std::pair<int, int>> crlfCells;
    for (const CollisionCell& cell : crlf.collision)
        crlfCells.emplace_back(cell.kind, cell.tag);
    EXPECT_EQ(crlfCells, cells);
    ASSERT_EQ(crlf.imageCount, 2);
    EXPECT_EQ(crlf.images[1].path, "h.png");
    EXPECT_EQ(crlf.images[1].frameCount, 3);
    EXPECT_EQ(crlf.images[1].frameWidth, 16);
    EXPECT_EQ(crlf.images[1].frameHeight, 32);
    crlf.Clear();
}

TEST_F(LevelReaderTest, NothingAfterTheQuestionMarkIsRead) {
    const std::string file = LevelFile(InLayer2("1.1.1."));
    // The third trailer would add an image and the fourth has a frame count of 0, which fails a
    // load, so reading past the mark would show.
    const std::string trailers[] = {"", "\n", "\n3.g#1.0.32.32.\n", "3.g#0.0.0.0.\n-\n\xff\xfe"};
    for (const std::string& trailer : trailers) {
        SCOPED_TRACE(trailer);
        ASSERT_TRUE(LoadText(file + trailer));
        EXPECT_EQ(level.imageCount, 2);
        EXPECT_EQ(NonZeroTiles(level), (std::vector<PlacedTile>{{2, 1, 1, 1}}));
    }
}

TEST_F(LevelReaderTest, MalformedFilesFailAndLeaveTheLevelEmpty) {
    const std::string good = LevelFile(InLayer2("1.1.1."));
    struct Case {
        const char* what;
        std::string text;
    };
    // '/' comes just before '0' and reads as -1. Missing fields read as 0, so "1.g#1.0.32." has
    // frame height 0, and an empty record means cell (0, 0), which a map of 0 by 0 does not have.
    // The 33 zeros fail by their length, although their value is 0.
    const Case cases[] = {
        {"empty file", ""},
        {"ends in the header", "40\n20"},
        {"ends after the header", "40\n20\n-\n"},
        {"ends inside a number", "40\n20\n-\n5.3"},
        {"ends before its question mark", good.substr(0, good.size() - 1)},
        {"ends inside an image name", LevelFile("-\n-\n-\n-\n-\n", "1.g")},
        {"ends after a terminator's dash", "40\n20\n-\n-"},
        {"column outside the map", LevelFile(InLayer2("40.0.1."))},
        {"row outside the map", LevelFile(InLayer2("0.20.1."))},
        {"negative column", LevelFile(InLayer2("/.0.1."))},
        {"empty record in a map without cells",
         LevelFile("\n-\n-\n-\n-\n-\n", kTwoImages, "0\n0\n")},
        {"collision cell outside", LevelFile(InCollision("3.99.1.\n"))},
        {"tile number above the image count", LevelFile(InLayer2("0.0.3."))},
        {"negative tile number", LevelFile(InLayer2("0.0./."))},
        {"frame count 0", LevelFile("-\n-\n-\n-\n-\n", "1.g#0.0.32.32.\n")},
        {"frame width 0", LevelFile("-\n-\n-\n-\n-\n", "1.g#1.0.0.32.\n")},
        {"frame height 0", LevelFile("-\n-\n-\n-\n-\n", "1.g#1.0.32.\n")},
        {"negative frame count", LevelFile("-\n-\n-\n-\n-\n", "1.g#/.0.32.32.\n")},
        {"empty image record", LevelFile("-\n-\n-\n-\n-\n", kTwoImages + "\n")},
        {"negative width", LevelFile("-\n-\n-\n-\n-\n", kTwoImages, "/\n20\n")},
        {"too wide", LevelFile("-\n-\n-\n-\n-\n", kTwoImages, "4097\n1\n")},
        {"too high", LevelFile("-\n-\n-\n-\n-\n", kTwoImages, "1\n5000\n")},
        {"size past 32 bits", LevelFile("-\n-\n-\n-\n-\n", kTwoImages, "99999999999\n1\n")},
        {"more cells than a map may have",
         LevelFile("-\n-\n-\n-\n-\n", kTwoImages, "1025\n1024\n")},
        {"a number longer than 32 characters", LevelFile(InLayer2(std::string(33, '0') + ".0.1."))},
        {"a header number without its line end", "40" + std::string(100000, '0')},
        {"an image name longer than 4096 characters",
         LevelFile("-\n-\n-\n-\n-\n", "1." + std::string(4097, 'n') + "#1.0.32.32.\n")},
        {"a name without its end", LevelFile("-\n-\n-\n-\n-\n", "1." + std::string(100000, 'n'))},
        {"more than 4096 image records", LevelFile("-\n-\n-\n-\n-\n", ImageRecords(4097))},
    };
    // Counted before the first load, so equality after a case shows that the good level's textures
    // and any from the bad text were released.
    const int texturesBefore = headless::LiveTextureCount();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The level is filled first; otherwise ExpectEmpty would pass even if a failed load
        // cleared nothing.
        ASSERT_TRUE(LoadText(good));
        EXPECT_FALSE(LoadText(c.text));
        ExpectEmpty();
        EXPECT_EQ(headless::LiveTextureCount(), texturesBefore);
    }
}

TEST_F(LevelReaderTest, LimitsLeaveRoomFarBeyondAnyRealMap) {
    // Exactly 4096 name characters and exactly 4096 records; one more of either is among the
    // malformed cases.
    const std::string images[] = {
        "1." + std::string(4096, 'n') + "#1.0.32.32.\n",
        ImageRecords(4096),
    };
    for (const std::string& records : images) {
        SCOPED_TRACE(records.substr(0, 40));
        ASSERT_TRUE(LoadText(LevelFile("-\n-\n-\n-\n-\n", records)));
        // Each record ends in one line feed, so this expects 1 and then 4096 images.
        EXPECT_EQ(level.imageCount, int(std::count(records.begin(), records.end(), '\n')));
    }
}

// A file that cannot be read whole counts as a missing one: nothing blocks,
// nothing is read past the limit, and the level keeps what it held.
TEST_F(LevelReaderTest, FilesThatCannotBeReadLeaveTheLevelUntouched) {
    struct Case {
        const char* what;
        std::function<void(const std::filesystem::path&)> make;
    };
    // The inner lambda copies damage because it is called after the outer lambda's parameter is
    // gone.
    const auto damaged = [](Damage damage) {
        return [damage](const std::filesystem::path& file) { DamageFile(file, damage); };
    };
    const Case cases[] = {
        {"no such file", damaged(Damage::Removed)},
        {"a folder", damaged(Damage::Folder)},
        {"a named pipe without a writer", damaged(Damage::Pipe)},
        {"a link to an endless device", damaged(Damage::Device)},
        {"every read fails", damaged(Damage::Unreadable)},
        {"a link to a folder",
         [](const std::filesystem::path& file) {
             // A link cannot be created under a name that is taken, so the file goes first. The
             // link then leads to the folder it lies in.
             std::filesystem::remove(file);
             std::filesystem::create_symlink(file.parent_path(), file);
         }},
        {"larger than a level file may be",
         [](const std::filesystem::path& file) {
             std::filesystem::resize_file(file, Level::kMaxFileBytes + 1);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(LoadText(LevelFile(InLayer2("1.1.1."))));
        const HTEXTURE texture = level.images[0].texture;
        // This text stops after the header. If it were parsed, the load would count as malformed
        // and empty the level, so contents that survive show it was not.
        const std::filesystem::path broken = folder.Write("Levels\\broken.tuvilvl", "40\n20\n");
        c.make(broken);

        EXPECT_FALSE(level.Load("broken"));
        EXPECT_EQ(level.width, 40);
        EXPECT_EQ(level.imageCount, 2);
        EXPECT_EQ(level.images[0].texture, texture);
        // Asking for the width shows that the handle still names a live texture and is not just an
        // unchanged number.
        EXPECT_EQ(engine->Texture_GetWidth(texture), 32);
        EXPECT_EQ(NonZeroTiles(level), (std::vector<PlacedTile>{{2, 1, 1, 1}}));
        // The path may be a folder by now, which remove_all handles too; it deletes a link itself
        // and not its target. The next case needs the name free.
        std::filesystem::remove_all(broken);
    }
}

TEST_F(LevelReaderTest, LoadingAgainReleasesThePreviousImages) {
    const int texturesBefore = headless::LiveTextureCount();
    ASSERT_TRUE(LoadText(LevelFile(InLayer2("1.1.1."))));
    ASSERT_TRUE(LoadText(LevelFile(InLayer2("2.2.2."))));
    // Two and not four: the second load gave back the textures of the first.
    EXPECT_EQ(headless::LiveTextureCount(), texturesBefore + 2);
    EXPECT_EQ(NonZeroTiles(level), (std::vector<PlacedTile>{{2, 2, 2, 2}}));
    level.Clear();
    EXPECT_EQ(headless::LiveTextureCount(), texturesBefore);
}

}  // namespace
