/*
 * Draws fixture levels with the headless engine and reads pixels back to check where tiles land,
 * which ones cover others and which layers a group shows. A test loads a level, places the hero,
 * calls Draw for one or more groups and then looks at the screen. The hero's position sets the
 * view, so it must be in place before Draw. The screen is cleared to black first, so black means
 * that nothing was drawn there.
 */
#include <gtest/gtest.h>

#include "assets/TextureContainer.h"
#include "hero/Player.h"
#include "platform/headless.h"
#include "tests/world/LevelTest.h"
#include "world/Camera.h"

namespace {

constexpr DWORD kBlack = 0xFF000000, kRed = 0xFFFF0000, kGreen = 0xFF00FF00, kBlue = 0xFF0000FF,
                kWhite = 0xFFFFFFFF;

class LevelDrawTest : public LevelTest {
  protected:
    LevelDrawTest() {
        level.hero = &hero;
        WritePicture("red", 32, 32, kRed);
        WritePicture("green64", 64, 64, kGreen);
        WritePicture("blue64", 64, 64, kBlue);
        WritePicture("white", 32, 32, kWhite);
        WritePicture("red256", 256, 256, kRed);
        WritePicture("green256", 256, 256, kGreen);
    }
    // Runs before the base fixture is torn down, so the engine is still there to free the
    // textures.
    ~LevelDrawTest() override { catalogue.FreeTextures(); }

    // Draws the groups the way the game does, from the hero's tile.
    void Draw(std::initializer_list<int> groups) {
        headless::SetRendering(true);
        engine->Gfx_BeginScene();
        engine->Gfx_Clear(kBlack);
        for (int group : groups)
            level.Draw(group, int(hero.x) / 32, int(hero.y) / 32);
        engine->Gfx_EndScene();
        headless::SetRendering(false);
    }

    DWORD CellCentre(int screenX, int screenY) {
        return headless::Pixel(screenX + 16, screenY + 16);
    }

    TextureContainer catalogue = LoadedCatalogue();
    std::vector<Projectile*> shots;
    Player hero{&catalogue, &level, nullptr, &shots};
};

TEST_F(LevelDrawTest, TilesFollowTheHeroByTheCameraRule) {
    // The view is 1024 x 512 pixels, starts 128 down the screen and keeps the hero in its middle
    // until it meets the map's edge. Hero (1000, 300) puts the camera at (488, 44), so column 15
    // lands at 480 - 488 = -8 and row 9 at 288 - 44 + 128 = 372. At x = 3600 the camera stops at
    // 3840 - 1024 = 2816.
    struct Case {
        const char* what;
        double heroX, heroY;
        int mapWidth, mapHeight;
        int column, row;       // of the one tile
        int screenX, screenY;  // where its top-left corner lands
    };
    const Case cases[] = {
        {"near the top-left corner", 100, 100, 40, 20, 0, 0, 0, 128},
        {"scrolling both ways", 1000, 300, 120, 45, 15, 9, -8, 372},
        {"near the right end", 3600, 100, 120, 45, 119, 0, 992, 128},
        {"at x = 512 exactly", 512, 100, 40, 20, 0, 0, 0, 128},
        {"one pixel past 512", 513, 100, 40, 20, 0, 0, -1, 128},
        {"near the bottom", 100, 1430, 120, 45, 0, 44, 0, 608},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        FixtureLevel fixture;
        fixture.width = c.mapWidth;
        fixture.height = c.mapHeight;
        fixture.tiles = {{0, c.column, c.row, 1}};
        fixture.images = {{"red"}};
        ASSERT_TRUE(LoadFixture(fixture));
        hero.x = c.heroX;
        hero.y = c.heroY;

        // The hero, the monsters and the shots place themselves by CameraFor.
        const Camera camera = CameraFor(hero.x, hero.y, c.mapWidth, c.mapHeight);
        // The same numbers must come out of CameraFor and of the drawing below, or the hero would
        // slide against the tiles.
        EXPECT_EQ(32 * c.column - camera.x, c.screenX);
        EXPECT_EQ(32 * c.row - camera.y + 128, c.screenY);

        Draw({0});
        const int left = std::max(c.screenX, 0);
        EXPECT_EQ(headless::Pixel(left, c.screenY), kRed);
        EXPECT_EQ(headless::Pixel(c.screenX + 31, c.screenY + 31), kRed);
        // One pixel past each side must not be red. Some of these points are off the screen, such
        // as 992 + 32 = 1024, so the checks ask for no particular colour.
        EXPECT_NE(headless::Pixel(c.screenX + 32, c.screenY + 16), kRed);
        EXPECT_NE(headless::Pixel(c.screenX + 16, c.screenY + 32), kRed);
        EXPECT_NE(headless::Pixel(c.screenX - 1, c.screenY + 16), kRed);
        EXPECT_NE(headless::Pixel(left + 8, c.screenY - 1), kRed);
    }
}

// With the hero at (100, 100) cell (c, r) lands on the screen at (32c, 32r + 128).
TEST_F(LevelDrawTest, LaterCellsAndLaterLayersDrawOverLargeImages) {
    FixtureLevel fixture;
    fixture.width = 40;
    fixture.height = 20;
    // The fields are layer, column, row and image number, counted from 1. A 64 x 64 image also
    // covers the cells to the right and below: green at (9, 10) reaches (10, 11), and blue at (10,
    // 10) reaches (11, 11).
    fixture.tiles = {{0, 9, 10, 1}, {0, 10, 10, 2}, {0, 11, 11, 3}, {1, 10, 11, 4}};
    fixture.images = {{"green64", 1, 64, 64}, {"blue64", 1, 64, 64}, {"red"}, {"white"}};
    ASSERT_TRUE(LoadFixture(fixture));
    hero.x = 100;
    hero.y = 100;
    Draw({0});

    struct Cell {
        int column, row;
        DWORD colour;
    };
    const Cell cells[] = {
        {9, 10, kGreen},  {9, 11, kGreen},  // visited before (10, 10): drawn under it
        {10, 10, kBlue},  {11, 10, kBlue}, {10, 11, kWhite},  // layer 1 is drawn over layer 0
        {11, 11, kRed},  // visited after (10, 10): drawn over it
        {12, 10, kBlack},
    };
    for (const Cell& cell : cells) {
        SCOPED_TRACE(testing::Message() << cell.column << ", " << cell.row);
        EXPECT_EQ(CellCentre(32 * cell.column, 32 * cell.row + 128), cell.colour);
    }
}

TEST_F(LevelDrawTest, LargeImagesReachInFromTheFiveCellsBeforeTheView) {
    // The camera's first column is 488 / 32 = 15, less 5 gives 10; in rows 744 / 32 = 23, less 5
    // gives 18. An image in column 9 would run from x = -200 to 55 and so cover x = 20, so black
    // there means skipped, not out of reach.
    struct Case {
        const char* what;
        double heroX, heroY;
        FixtureTile visited, notVisited;
        int visitedX, visitedY, notVisitedX, notVisitedY;  // screen points each would cover
    };
    // Hero at x = 1000: the first column visited is 10, drawn at x = -168.
    // Hero at y = 1000: the first row visited is 18, drawn at y = -40.
    const Case cases[] = {
        {"columns", 1000, 100, {0, 10, 0, 1}, {0, 9, 10, 2}, 20, 200, 20, 500},
        {"rows", 100, 1000, {0, 0, 18, 1}, {0, 10, 17, 2}, 16, 150, 400, 150},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        FixtureLevel fixture;
        fixture.width = 120;
        fixture.height = 45;
        fixture.tiles = {c.visited, c.notVisited};
        fixture.images = {{"red256", 1, 256, 256}, {"green256", 1, 256, 256}};
        ASSERT_TRUE(LoadFixture(fixture));
        hero.x = c.heroX;
        hero.y = c.heroY;
        Draw({0});
        EXPECT_EQ(headless::Pixel(c.visitedX, c.visitedY), kRed);
        EXPECT_EQ(headless::Pixel(c.notVisitedX, c.notVisitedY), kBlack);
    }
}

TEST_F(LevelDrawTest, GroupsDrawTheirOwnLayers) {
    struct Case {
        int group;
        DWORD layerColours[4];  // what the group shows of a red tile in each layer
    };
    const Case cases[] = {
        {0, {kRed, kRed, kBlack, kBlack}},
        {1, {kBlack, kBlack, kRed, kRed}},
        {2, {kBlack, kBlack, kBlack, kBlack}},
        {3, {kBlack, kBlack, kBlack, kBlack}},
    };
    FixtureLevel fixture;
    fixture.width = 40;
    fixture.height = 20;
    // Each layer has its tile in the column of its own number, so the column that turns red names
    // the layer.
    fixture.tiles = {{0, 0, 0, 1}, {1, 1, 0, 1}, {2, 2, 0, 1}, {3, 3, 0, 1}};
    fixture.images = {{"red"}};
    ASSERT_TRUE(LoadFixture(fixture));
    hero.x = 100;
    hero.y = 100;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.group);
        Draw({c.group});
        for (int layer = 0; layer < 4; ++layer) {
            EXPECT_EQ(CellCentre(32 * layer, 128), c.layerColours[layer]);
        }
    }
}

TEST_F(LevelDrawTest, CellsWithoutADrawableTileShowNothing) {
    // Nothing has been loaded yet, so Draw has to cope with a level that has no cells.
    Draw({0, 1, 3});
    EXPECT_EQ(headless::Pixel(0, 128), kBlack);

    FixtureLevel fixture;
    fixture.layers[0] = {"1.."};
    fixture.images = {{"red"}};
    ASSERT_TRUE(LoadFixture(fixture));
    // Numbers a file cannot give, put in by hand: drawn as empty cells.
    level.Tile(0, 1, 0) = 2;
    // The level has one image, so 2 is past the end of the list and -1 before its start; neither
    // may be used as an index.
    level.Tile(0, 2, 0) = -1;
    hero.x = 100;
    hero.y = 100;
    Draw({0});
    EXPECT_EQ(CellCentre(0, 128), kRed);
    EXPECT_EQ(CellCentre(32, 128), kBlack);
    EXPECT_EQ(CellCentre(64, 128), kBlack);
}

}  // namespace
