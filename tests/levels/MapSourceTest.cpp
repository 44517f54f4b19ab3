#include <gtest/gtest.h>

#include "tests/levels/MapFixture.h"
#include "tools/levels/MapSource.h"

namespace {

// Mixes in what the parser has to skip: comments before and inside the map, a blank line, and a
// row ending in \r\n. The width of 4 shows that the carriage return is not taken for a cell.
TEST(MapSourceTest, ReadsThemeBandsAndRows) {
    const std::string text =
        "; a comment\n"
        "theme crystal\n"
        "\n"
        "backdrop cave\n"
        "backdrop glow from 4\n"
        "map\n"
        ";  0123\n"
        "00 #..#\r\n"
        "01 #t.#\n"
        "02 #..#\n"
        "03 ####\n"
        "04 #LL#\n";
    MapSource source;
    std::string error;
    ASSERT_TRUE(source.Parse(text, "fixture.map", error)) << error;
    EXPECT_EQ(source.theme, Theme::Crystal);
    EXPECT_EQ(source.Width(), 4);
    EXPECT_EQ(source.Height(), 5);
    EXPECT_EQ(source.At(1, 1), Cell::Tuft);
    // At takes the column first: column 2 of row 4, "#LL#", is an L.
    EXPECT_EQ(source.At(2, 4), Cell::LavaRock);
    // A band includes the row it starts from, so "from 4" leaves row 3 to the cave above and gives
    // row 4 to the glow.
    EXPECT_EQ(source.BackdropAt(3), "cave");
    EXPECT_EQ(source.BackdropAt(4), "glow");
    // Row 1 is line 9 and its cells start in column 4.
    EXPECT_EQ(source.Where(1, 1), "fixture.map:9:5");
}

// MapText adds no backdrop line here and its default theme is forest, whose first backdrop is
// woods.
TEST(MapSourceTest, WithoutBandsTheThemesFirstBackdropFillsTheMap) {
    MapSource source;
    std::string error;
    ASSERT_TRUE(source.Parse(MapText({"###"}), "fixture.map", error)) << error;
    EXPECT_EQ(source.BackdropAt(0), "woods");
}

TEST(MapSourceTest, MalformedSourcesNameTheLineAndColumn) {
    struct Case {
        const char* what;
        std::string text;
        std::string where;    // "fixture.map:line:column"
        std::string message;  // part of the message
    };
    // Lines and columns count from 1. In "theme jungle" the bad word starts after six characters,
    // so column 7. In "00 #..x#" the cells start in column 4, which puts the x in column 7. Both
    // the short and the long row also fail at column 7: in the first that is just past its three
    // cells, in the second it is the first cell too many. With no rows at all, the error points to
    // the line after the last one.
    const Case cases[] = {
        {"no theme", "map\n00 ##\n", "fixture.map:1:1", "needs a theme line"},
        {"an unknown theme", "theme jungle\n", "fixture.map:1:7", "unknown theme 'jungle'"},
        {"a second theme", "theme forest\ntheme crystal\n", "fixture.map:2:1", "second theme"},
        {"an unknown line", "theme forest\n  size 40 20\n", "fixture.map:2:3",
         "unknown line 'size'"},
        {"words after map", "theme forest\nmap now\n", "fixture.map:2:5", "nothing may follow"},
        {"a backdrop before the theme", "backdrop cave\n", "fixture.map:1:1", "needs a theme line"},
        {"a backdrop of another theme", "theme forest\nbackdrop glow\n", "fixture.map:2:10",
         "not one of woods, cave"},
        {"a band off the block grid", "theme forest\nbackdrop woods\nbackdrop cave from 6\n",
         "fixture.map:3:20", "multiple of 4"},
        {"a band that is no number", "theme forest\nbackdrop woods\nbackdrop cave from x\n",
         "fixture.map:3:20", "'x' is not a row number"},
        {"a first band below row 0", "theme forest\nbackdrop cave from 4\n", "fixture.map:2:1",
         "starts at row 0"},
        {"bands out of order",
         "theme forest\nbackdrop woods\nbackdrop cave from 8\nbackdrop woods from 4\n",
         "fixture.map:4:1", "each below the last"},
        {"a band below the map", "theme forest\nbackdrop woods\nbackdrop cave from 8\nmap\n00 ##\n",
         "fixture.map:3:1", "below the map's last row, 0"},
        {"a row without its number", MapText({"##"}) + "## ##\n", "fixture.map:4:1",
         "map row 1 must start with its number"},
        {"a row numbered wrongly", MapText({"##"}) + "02 ##\n", "fixture.map:4:1",
         "map row 1 is numbered 2"},
        {"no space after the number", MapText({"##"}) + "01##\n", "fixture.map:4:3",
         "a space must follow"},
        {"an unknown cell", MapText({"#..x#"}), "fixture.map:3:7",
         "unknown map cell 'x'; the legend has . # L = - w v Y t i * S"},
        {"a short row", MapText({"#####", "###"}), "fixture.map:4:7",
         "map row 1 has 3 cells where row 0 has 5"},
        {"a long row", MapText({"###", "#####"}), "fixture.map:4:7",
         "map row 1 has 5 cells where row 0 has 3"},
        {"an empty row", MapText({"###", ""}), "fixture.map:4:4", "map row 1 has no cells"},
        {"no rows", "theme forest\nmap\n", "fixture.map:3:1", "no map rows"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new source for each case, so nothing read from one text can carry over into the next.
        MapSource source;
        std::string error;
        EXPECT_FALSE(source.Parse(c.text, "fixture.map", error));
        // The two extra characters take in the ": " after the column, so an error at column 10
        // cannot pass for one at column 1.
        EXPECT_EQ(error.substr(0, c.where.size() + 2), c.where + ": ") << error;
        // The case holds only a part of the message, so the wording around it may change without
        // breaking the test.
        EXPECT_NE(error.find(c.message), std::string::npos) << error;
    }
}

}  // namespace
