/*
 * Compiles small maps drawn as text and checks the result: a picture per layer and a collision
 * kind for the cells, or an error that names the place. Each test has MapText turn its rows into a
 * full source, and CompileText returns the level together with a success flag and the error text.
 * KeyAt and ShapeAt then name the picture at a cell. The last tests read the level's file text
 * back with the game's own LevelReader and compare two compilations of one source.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <sstream>

#include "tests/levels/MapFixture.h"
#include "world/Level.h"
#include "world/LevelReader.h"

namespace {

constexpr int kBackdrop = 0, kBehind = 1, kFront = 2, kLiquid = 3;

TEST(LevelCompilerTest, GroundPicturesFollowTheOpenSidesAndInsideCorners) {
    // Outside the map counts as ground.
    const Compiled compiled = CompileText(MapText({
        "........",
        ".###..#.",
        ".###..#.",
        ".##.#.#.",
        "......##",
        "########",
    }));
    ASSERT_TRUE(compiled.ok) << compiled.error;
    struct Case {
        int column, row;
        const char* shape;
    };
    // The letters after ground_ name the open sides in the order n, e, s, w, with x for none; a
    // second group names open corners between two closed sides. Cell (2, 2) has ground on all four
    // sides but air at (3, 3), hence x_se; (6, 4) is open to the west and at the corner (7, 3),
    // hence w_ne.
    const Case cases[] = {
        {1, 1, "ground_nw"},   {2, 1, "ground_n"},    {3, 1, "ground_ne"},   {2, 2, "ground_x_se"},
        {3, 2, "ground_es"},   {1, 3, "ground_sw"},   {4, 3, "ground_nesw"}, {6, 1, "ground_new"},
        {6, 2, "ground_ew"},   {6, 4, "ground_w_ne"}, {7, 4, "ground_n"},    {0, 5, "ground_n"},
        {6, 5, "ground_x_nw"}, {7, 5, "ground_x"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.column) + ", " + std::to_string(c.row));
        EXPECT_EQ(ShapeAt(compiled.level, kBehind, c.column, c.row), c.shape);
        EXPECT_EQ(compiled.level.Kind(c.column, c.row), CompiledLevel::kGroundKind);
    }
}

TEST(LevelCompilerTest, LongRunsOfPlainGroundMixTheirVariants) {
    const Compiled compiled = CompileText(MapText(
        {std::string(40, '.'), std::string(40, '#'), std::string(40, '#'), std::string(40, '#')}));
    ASSERT_TRUE(compiled.ok) << compiled.error;
    // Comparing whole sets checks both ways: each variant turns up somewhere in the 40 columns,
    // and nothing else does. The end columns fit in because their outer side counts as ground.
    std::set<std::string> tops, insides;
    for (int column = 0; column < 40; ++column) {
        tops.insert(KeyAt(compiled.level, kBehind, column, 1));
        insides.insert(KeyAt(compiled.level, kBehind, column, 2));
    }
    EXPECT_EQ(tops, (std::set<std::string>{"ground_n", "ground_n_v2"}));
    EXPECT_EQ(insides, (std::set<std::string>{"ground_x", "ground_x_v2", "ground_x_v3"}));
}

TEST(LevelCompilerTest, EachLegendCellBecomesItsPictureAndCollision) {
    struct Case {
        const char* what;
        std::vector<std::string> rows;
        int column, row, layer;
        const char* key;  // a prefix of the picture's key; "" for no picture
        int kind;
    };
    // Kind 0 is open, 1 ground, 2 a platform or bridge; water and decorations stay 0. Neighbours
    // decide the picture: a bridge does not join a platform, so its cell next to one is an end
    // piece, and a vine or stalactite with ground close below takes its short form. S marks the
    // shrine's foot: at row 3 it puts the picture at row 0.
    const Case cases[] = {
        {"open air", {"#.#"}, 1, 0, kBehind, "", 0},
        {"lava rock is ground", {"#L#"}, 1, 0, kBehind, "ground_", 1},
        {"lava rock glows in front", {"#L#"}, 1, 0, kFront, "lava", 1},
        {"a single platform", {".=."}, 1, 0, kBehind, "platform_single", 2},
        {"a platform's left end", {".==="}, 1, 0, kBehind, "platform_left", 2},
        {"a platform's middle", {".==="}, 2, 0, kBehind, "platform_middle", 2},
        {"a platform's right end", {".==="}, 3, 0, kBehind, "platform_right", 2},
        {"a bridge beside a platform", {"=--="}, 1, 0, kBehind, "bridge_left", 2},
        {"a bridge's right end", {"=--="}, 2, 0, kBehind, "bridge_right", 2},
        {"a pool's surface", {"#w#", "#w#", "###"}, 1, 0, kLiquid, "water_surface", 0},
        {"a pool's depth", {"#w#", "#w#", "###"}, 1, 1, kLiquid, "water_body", 0},
        {"a vine with room", {"###", ".v.", "...", "..."}, 1, 1, kFront, "vine_", 0},
        {"a short vine", {"###", ".v.", "...", "###"}, 1, 1, kFront, "vine_short", 0},
        {"a stalactite", {"###", ".Y.", "..."}, 1, 1, kFront, "stalactite", 0},
        {"a small stalactite", {"###", ".Y.", "###"}, 1, 1, kFront, "stalactite_small", 0},
        {"a tuft", {".t.", "###"}, 1, 0, kFront, "tuft_", 0},
        {"a torch", {"...", ".i.", "..."}, 1, 1, kBehind, "torch", 0},
        {"a crystal on the ground", {".*.", "###"}, 1, 0, kBehind, "crystal_floor", 0},
        {"a crystal under a ceiling", {"###", ".*.", "..."}, 1, 1, kBehind, "crystal_ceiling", 0},
        {"the shrine, from its top-left cell",
         {"......", "......", "......", ".S....", "######"},
         1,
         0,
         kBehind,
         "shrine",
         0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Compiled compiled = CompileText(MapText(c.rows));
        ASSERT_TRUE(compiled.ok) << compiled.error;
        const std::string key = KeyAt(compiled.level, c.layer, c.column, c.row);
        // An empty prefix would match any key, so "no picture" needs its own comparison. Otherwise
        // rfind from position 0 can match only at the start, which accepts whichever variant was
        // picked.
        if (*c.key == '\0')
            EXPECT_EQ(key, "");
        else
            EXPECT_EQ(key.rfind(c.key, 0), 0u) << key;
        EXPECT_EQ(compiled.level.Kind(c.column, c.row), c.kind);
    }
}

TEST(LevelCompilerTest, DecorationsLeaveTheOtherLayersToTheGround) {
    const Compiled compiled = CompileText(MapText({"###", ".v.", "...", ".t.", "###"}));
    ASSERT_TRUE(compiled.ok) << compiled.error;
    for (int row : {1, 3}) {
        EXPECT_EQ(KeyAt(compiled.level, kBehind, 1, row), "");
        EXPECT_EQ(KeyAt(compiled.level, kLiquid, 1, row), "");
    }
    // The vine counts as open air for the ground above it, so that cell keeps its open south side.
    EXPECT_EQ(ShapeAt(compiled.level, kBehind, 1, 0), "ground_s");
}

TEST(LevelCompilerTest, BackdropBlocksCoverTheMapBandByBand) {
    const std::vector<std::string> rows(20, std::string(10, '.'));
    // Cave begins at row 8, so woods has the blocks at rows 0 and 4, and the one at row 4 shows
    // the change. Rows 8, 12 and 16 are plain cave.
    const Compiled forest =
        CompileText(MapText(rows, "forest", "backdrop woods\nbackdrop cave from 8\n"));
    ASSERT_TRUE(forest.ok) << forest.error;
    for (int row = 0; row < 20; ++row) {
        for (int column = 0; column < 10; ++column) {
            const std::string key = KeyAt(forest.level, kBackdrop, column, row);
            // A backdrop picture covers 4 x 4 cells and is entered only at the block's top-left
            // cell; the other cells must stay empty. With 10 columns the blocks start at 0, 4 and
            // 8, the last reaching past the map's edge.
            if (column % 4 != 0 || row % 4 != 0) {
                EXPECT_EQ(key, "") << column << ", " << row;
                continue;
            }
            // The band's last block leads into the next one.
            const char* expected = row < 4   ? "backdrop_woods_"
                                   : row < 8 ? "backdrop_woods_cave_"
                                             : "backdrop_cave_";
            EXPECT_EQ(key.rfind(expected, 0), 0u) << key << " at " << column << ", " << row;
        }
    }
    // A theme without a picture for the change simply changes.
    const Compiled crystal =
        CompileText(MapText(rows, "crystal", "backdrop cave\nbackdrop glow from 8\n"));
    ASSERT_TRUE(crystal.ok) << crystal.error;
    EXPECT_EQ(KeyAt(crystal.level, kBackdrop, 0, 4).rfind("backdrop_cave_", 0), 0u);
    EXPECT_EQ(KeyAt(crystal.level, kBackdrop, 0, 8).rfind("backdrop_glow_", 0), 0u);
}

TEST(LevelCompilerTest, CellsThatCannotStandWhereTheyAreStopWithTheirPlace) {
    struct Case {
        const char* what;
        std::vector<std::string> rows;
        std::string where;
        std::string message;
    };
    // The place is file:line:column in the source text, where map row r is on line r + 3 and map
    // column c at c + 4: cell (1, 1) is 4:5. The shrine in the rock is reported at its S, 6:4,
    // while the message names the blocked cell by map column and row.
    const Case cases[] = {
        {"a vine in the open", {"...", ".v.", "..."}, "fixture.map:4:5", "a vine hangs from"},
        {"a vine on the ground", {"###", ".v.", "###"}, "fixture.map:4:5", "open cell below"},
        {"a stalactite in the open", {"...", ".Y."}, "fixture.map:4:5", "a stalactite hangs"},
        {"a floating tuft", {".t.", "..."}, "fixture.map:3:5", "a grass tuft stands"},
        {"a floating crystal", {"...", ".*.", "..."}, "fixture.map:4:5", "a crystal grows"},
        {"water over air", {"#w#", "#.#"}, "fixture.map:3:5", "solid cell or more water below"},
        {"water beside air", {"#w.", "###"}, "fixture.map:3:5", "water would spill"},
        {"a floating shrine", {".....", "S....", "....."}, "fixture.map:4:4", "the shrine stands"},
        {"a shrine out of the map",
         {"....", "S...", "####"},
         "fixture.map:4:4",
         "reaches out of the map"},
        {"a shrine in the rock",
         {"......", "..#...", "......", "S.....", "######"},
         "fixture.map:6:4",
         "cell (2, 1) must be open air"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Compiled compiled = CompileText(MapText(c.rows));
        EXPECT_FALSE(compiled.ok);
        // The two extra characters take in the colon and space after the place, so 4:5 cannot pass
        // for 4:50.
        EXPECT_EQ(compiled.error.substr(0, c.where.size() + 2), c.where + ": ") << compiled.error;
        EXPECT_NE(compiled.error.find(c.message), std::string::npos) << compiled.error;
    }
}

// The game's reader gets back exactly what the compiler made.
TEST(LevelCompilerTest, TheLevelFileReadsBackIntoTheSameLevel) {
    // One map mixes ground, lava rock, platforms, bridges, water, the shrine and decorations, so a
    // single round trip covers them all.
    const Compiled compiled = CompileText(MapText({
        "################",
        "#v.Y..........*#",
        "#..............#",
        "#...i..........#",
        "#.t*.....S.....#",
        "#==-=--.######L#",
        "#wwww#########L#",
        "#wwww##LL######L",
    }));
    ASSERT_TRUE(compiled.ok) << compiled.error;
    const CompiledLevel& made = compiled.level;

    std::istringstream file(made.FileText());
    Level level;
    std::vector<ImageRecord> records;
    ASSERT_TRUE(LevelReader(file, level).Read(records));
    // The sizes must agree first, because the loops index both levels by the compiled one's width
    // and height.
    ASSERT_EQ(level.width, made.width);
    ASSERT_EQ(level.height, made.height);
    for (int column = 0; column < made.width; ++column) {
        for (int row = 0; row < made.height; ++row) {
            for (int layer = 0; layer < 4; ++layer)
                EXPECT_EQ(level.Tile(layer, column, row), made.Tile(layer, column, row));
            EXPECT_EQ(level.Cell(column, row).kind, made.Kind(column, row));
        }
    }
    ASSERT_EQ(records.size(), made.images.size());
    // A set drops repeats, so if it ends up as large as the list, no picture was listed twice.
    std::set<std::string> names;
    for (size_t i = 0; i < records.size(); ++i) {
        EXPECT_EQ(records[i].name, made.images[i].name);
        EXPECT_EQ(records[i].frameCount, made.images[i].frames);
        EXPECT_EQ(records[i].frameWidth, made.images[i].width);
        EXPECT_EQ(records[i].frameHeight, made.images[i].height);
        names.insert(records[i].name);
    }
    // Each picture in use is listed once, and nothing else.
    EXPECT_EQ(names.size(), records.size());
    // Tiles hold picture numbers counted from 1, so number n belongs to records[n - 1]. Each
    // number has to occur in at least one layer.
    for (size_t number = 1; number <= records.size(); ++number) {
        bool used = false;
        for (const std::vector<int>& layer : made.layers)
            used = used || std::find(layer.begin(), layer.end(), int(number)) != layer.end();
        EXPECT_TRUE(used) << records[number - 1].name;
    }
}

TEST(LevelCompilerTest, TheSameSourceGivesTheSameFile) {
    const std::string text = MapText({"#v.Y.....", "#.......#", "#.t..*..#", "#==--####"});
    // Ground has several variants to pick from, and this holds the pick to the source alone: two
    // separate compilations must agree in every character.
    EXPECT_EQ(CompileText(text).level.FileText(), CompileText(text).level.FileText());
}

}  // namespace
