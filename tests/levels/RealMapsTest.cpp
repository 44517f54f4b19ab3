/*
 * Tests the maps that ship with the game, from source text to screen. The built level files are
 * compared with a fresh compile of their sources, read back and run through the level check, and
 * the two maps are compared with each other. The view tests then load each map into a real Level
 * with a hero, draw it headless over a clear colour, and count the pixels where that colour still
 * shows.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>

#include "assets/TextureContainer.h"
#include "hero/Player.h"
#include "platform/headless.h"
#include "tests/levels/MapFixture.h"
#include "tests/support/TempFolder.h"
#include "tests/support/TestEngine.h"
#include "tools/levels/check/LevelCheck.h"
#include "world/Level.h"

namespace {

const char* const kMaps[] = {"level01", "test02"};

// Binary mode keeps line endings as they are, which the byte comparison needs. A file that cannot
// be opened gives an empty string.
std::string Bytes(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    std::stringstream bytes;
    bytes << file.rdbuf();
    return bytes.str();
}

std::string BuiltPath(const std::string& name) {
    return std::string(ROZ_DATA_DIR) + "/Levels/" + name + ".tuvilvl";
}

TEST(RealMapsTest, TheBuiltLevelsAreTheirSourcesCompiled) {
    for (const std::string name : kMaps) {
        SCOPED_TRACE(name);
        const Compiled compiled =
            CompileText(Bytes(std::string(ROZ_SOURCE_DIR) + "/content/levels/" + name + ".map"));
        ASSERT_TRUE(compiled.ok) << compiled.error;
        // Any difference in bytes fails, so a change to a map source or to the compiler needs the
        // level files built again.
        EXPECT_EQ(compiled.level.FileText(), Bytes(BuiltPath(name)));
    }
}

TEST(RealMapsTest, EveryPlacementHasWhatItNeedsAndTheHeroHasHisWays) {
    for (const std::string name : kMaps) {
        SCOPED_TRACE(name);
        Level level;
        std::vector<ImageRecord> images;
        std::string error;
        ASSERT_TRUE(ReadLevelFile(BuiltPath(name), level, images, error)) << error;
        std::string problems;
        // The problems are gathered into one text, so a failure prints all of a map's problems
        // together.
        for (const Problem& problem : CheckLevel(level, images))
            problems += problem.subject + ": " + problem.text + "\n";
        EXPECT_EQ(problems, "");
        level.FreeGrids();
    }
}

// The second level is a cave of its own, not the first one's caves again:
// of the cells solid in either map, fewer than half are solid in both.
TEST(RealMapsTest, Test02IsLaidOutApartFromLevel01) {
    Level maps[2];
    for (int i = 0; i < 2; ++i) {
        std::vector<ImageRecord> images;
        std::string error;
        ASSERT_TRUE(ReadLevelFile(BuiltPath(kMaps[i]), maps[i], images, error)) << error;
    }
    int either = 0, both = 0;
    // Runs over the larger width and height, so cells that only one map has are counted as well.
    for (int row = 0; row < std::max(maps[0].height, maps[1].height); ++row) {
        for (int column = 0; column < std::max(maps[0].width, maps[1].width); ++column) {
            const auto solid = [&](const Level& map) {
                // The bounds are tested first because IsSolid must not be asked about a cell
                // outside the smaller map; such a cell counts as open.
                return column < map.width && row < map.height && map.IsSolid(column, row);
            };
            either += solid(maps[0]) || solid(maps[1]);
            both += solid(maps[0]) && solid(maps[1]);
        }
    }
    EXPECT_GT(either, 0);
    // Doubling avoids the rounding of a division: of 100 cells solid in either map, 49 shared ones
    // pass and 50 fail.
    EXPECT_LT(both * 2, either) << both << " of " << either << " solid cells are solid in both";
    for (Level& map : maps)
        map.FreeGrids();
}

// Loads inside a function so that the member below is already filled when the hero, declared after
// it, is built.
TextureContainer LoadedCatalogue() {
    TextureContainer catalogue;
    catalogue.Load();
    return catalogue;
}

// The game clears the screen before it draws the tiles; inside the map the
// backdrop must hide it everywhere.
class RealMapViewTest : public ::testing::Test {
  protected:
    // Hero and level point at each other. The hero gets the level when it is built, and the way
    // back is set here, once both exist.
    RealMapViewTest() { level.hero = &hero; }
    // The body runs before the members are destroyed, so the level and the textures are released
    // while the engine still exists.
    ~RealMapViewTest() override {
        level.Clear();
        catalogue.FreeTextures();
    }

    // Pixels of the play area still showing the clear colour with the hero
    // at (x, y).
    int ClearPixels(double x, double y) {
        constexpr DWORD kClear = 0xFFFF00FF;
        hero.x = x;
        hero.y = y;
        headless::SetRendering(true);
        engine->Gfx_BeginScene();
        engine->Gfx_Clear(kClear);
        // The last two arguments are the hero's cell, with 32 pixels to a cell: x = 220 gives
        // column 6.
        level.Draw(0, int(x) / 32, int(y) / 32);
        level.Draw(1, int(x) / 32, int(y) / 32);
        engine->Gfx_EndScene();
        headless::SetRendering(false);
        int count = 0;
        // The play area is screen rows 128 to 639 at the full width of 1024; the rows above and
        // below are not counted.
        for (int screenY = 128; screenY < 640; ++screenY) {
            for (int screenX = 0; screenX < 1024; ++screenX)
                count += headless::Pixel(screenX, screenY) == kClear;
        }
        return count;
    }

    // Members are built in the order they stand here and destroyed in reverse. The working folder
    // and the engine must come before the catalogue, and the hero last, since it is given pointers
    // to the catalogue, the level and the shots.
    WorkingFolder workingFolder{ROZ_DATA_DIR};
    TestEngine engine;
    // The hero is built from it.
    TextureContainer catalogue = LoadedCatalogue();
    std::vector<Projectile*> shots;
    Level level;
    Player hero{&catalogue, &level, nullptr, &shots};
};

TEST_F(RealMapViewTest, TheBackdropHidesTheClearColourEverywhere) {
    for (const std::string name : kMaps) {
        SCOPED_TRACE(name);
        ASSERT_TRUE(level.Load(name));
        // Measured from this map's own size, 60 pixels in from the right edge and 100 up from the
        // bottom, so the view is tested at the far corner of either map.
        const double right = level.width * 32 - 60;
        const double bottom = level.height * 32 - 100;
        // The start, the goal, the right end, and a view in between.
        const double points[][2] = {{220, 220}, {3780, 150}, {right, bottom}, {2000, 700}};
        for (const auto& point : points)
            EXPECT_EQ(ClearPixels(point[0], point[1]), 0) << point[0] << ", " << point[1];
        // Empties the level before the next map is loaded into it; when an ASSERT leaves the loop
        // early, the fixture's destructor does this.
        level.Clear();
    }
}

}  // namespace
