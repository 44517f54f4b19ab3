/*
 * Checks how a level updates, deletes, clears and draws its monsters, and how a monster sets up
 * its position, animations and hit boxes. LoggingMonster writes its updates and its deletion to a
 * log owned by the fixture, and the tests read the order of events from there. Monsters added
 * through the fixture go straight into level.monsters, and the level deletes them from then on.
 * Drawing tests render one frame headlessly and compare single pixels. The level must be cleared
 * while hero, log and catalogue still exist.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "assets/AssetManifest.h"
#include "assets/TextureContainer.h"
#include "hero/Player.h"
#include "hero/Projectile.h"
#include "monsters/Monster.h"
#include "platform/headless.h"
#include "platform/hgeanim.h"
#include "tests/world/LevelTest.h"

namespace {

// Opaque colours in alpha, red, green, blue order; full alpha lets the picture drawn last hide the
// one below it, which the draw order test relies on.
constexpr DWORD kBlack = 0xFF000000, kRed = 0xFFFF0000, kGreen = 0xFF00FF00;

// A placed object that writes what happens to it into a shared log.
class LoggingMonster : public Monster {
  public:
    // By default it stands on column 3, row 4 and turns at column 7. The log is held by reference,
    // so it must outlive the monster.
    LoggingMonster(Player* player, std::vector<std::string>& into, std::string monsterName,
                   bool keeps, int column = 3, int row = 4, int turnColumn = 7)
        : Monster(column, row, turnColumn, player, 5, 0),
          log(into),
          name(std::move(monsterName)),
          keep(keeps) {}
    ~LoggingMonster() override { log.push_back("delete " + name); }

    void OnHeroContact(int) override {}
    bool Update() override {
        log.push_back("update " + name);
        // False makes Level::Update delete this monster and take it out of the list.
        return keep;
    }
    const char* KindName() const override { return "LoggingMonster"; }

    using Monster::BuildAnimations;

  private:
    std::vector<std::string>& log;
    std::string name;
    bool keep;
};

class LevelMonstersTest : public LevelTest {
  protected:
    // A load creates placed objects only if the level has a hero, so a fixture loaded in these
    // tests gets them too.
    LevelMonstersTest() { level.hero = &hero; }
    ~LevelMonstersTest() override {
        // The placed poison slimes leave their puddles here.
        for (Projectile* shot : shots)
            delete shot;
        // Deleting the monsters writes to log, which is destroyed before the base destructor makes
        // its own call to Clear, so the level has to be emptied here.
        level.Clear();
        catalogue.FreeTextures();
    }

    LoggingMonster* Add(const std::string& name, bool keep = true) {
        auto* monster = new LoggingMonster(&hero, log, name, keep);
        level.monsters.push_back(monster);
        return monster;
    }

    // A monster showing one catalogue sheet, its hot spot on its position.
    LoggingMonster* AddShowing(int sheet, int column, int row) {
        auto* monster = new LoggingMonster(&hero, log, "shown", true, column, row, column);
        monster->BuildAnimations({sheet}, 0, 0, {});
        level.monsters.push_back(monster);
        return monster;
    }

    void DrawMonsters() {
        headless::SetRendering(true);
        engine->Gfx_BeginScene();
        engine->Gfx_Clear(kBlack);
        // The last two arguments are the hero's tile, for example 1000 / 32 = 31, so a test has to
        // place the hero before drawing.
        level.Draw(3, int(hero.x) / 32, int(hero.y) / 32);
        engine->Gfx_EndScene();
        headless::SetRendering(false);
    }

    // The hero is built from it, so it is loaded before him.
    TextureContainer CatalogueWithTwoPictures() const {
        // This runs while the fixture's members are being initialised; the working folder belongs
        // to the base class and therefore exists already.
        WritePicture(std::string(manifest::kCatalogue[Sheet::HeartPulse].name), 32, 32, kRed);
        WritePicture(std::string(manifest::kCatalogue[Sheet::HeroShot].name), 10, 10, kGreen);
        return LoadedCatalogue();
    }

    // The order of these members matters: hero takes the addresses of catalogue and shots, so both
    // are declared before him.
    TextureContainer catalogue = CatalogueWithTwoPictures();
    std::vector<Projectile*> shots;
    Player hero{&catalogue, &level, nullptr, &shots};
    std::vector<std::string> log;
};

// b and c finish side by side, so a loop that stepped on after removing b would skip c. e finishes
// at the end of the list, where nothing moves up.
TEST_F(LevelMonstersTest, UpdateDeletesFinishedMonstersAndUpdatesTheOneMovingIntoTheirPlace) {
    LoggingMonster* first = Add("a");
    Add("b", false);
    Add("c", false);
    LoggingMonster* last = Add("d");
    Add("e", false);

    level.Update();
    EXPECT_EQ(log, (std::vector<std::string>{"update a", "update b", "delete b", "update c",
                                             "delete c", "update d", "update e", "delete e"}));
    EXPECT_EQ(level.monsters, (std::vector<Monster*>{first, last}));
}

TEST_F(LevelMonstersTest, ClearDeletesEveryMonster) {
    Add("a");
    Add("b");
    level.Clear();
    EXPECT_TRUE(level.monsters.empty());
    EXPECT_EQ(log, (std::vector<std::string>{"delete a", "delete b"}));
}

TEST_F(LevelMonstersTest, UpdateRunsTheTileAnimationsAtTenFramesPerSecond) {
    FixtureLevel fixture;
    fixture.layers[0] = {"12"};
    fixture.images = {{"still"}, {"strip", 4, 32, 32}};
    ASSERT_TRUE(LoadFixture(fixture));
    const auto updateLevel = [this](int) {
        level.Update();
        return false;
    };

    // Ten frames last 0.1 s, one step at 10 frames per second. Twenty more make 0.3 s and frame 3,
    // the last of the strip's four, so no wrap is involved.
    engine.RunFrames(10, updateLevel);  // 0.1 s
    EXPECT_EQ(level.tileAnimations[0]->GetFrame(), 0);
    EXPECT_EQ(level.tileAnimations[1]->GetFrame(), 1);
    engine.RunFrames(20, updateLevel);
    EXPECT_EQ(level.tileAnimations[1]->GetFrame(), 3);
}

TEST_F(LevelMonstersTest, ConstructionTakesTheHerosPointersAndTheTilePosition) {
    // Tiles are 32 pixels wide and high: column 3 gives 96, row 4 gives 128 and turn column 7
    // gives 224.
    LoggingMonster* monster = Add("a");
    EXPECT_EQ(monster->hero, &hero);
    EXPECT_EQ(monster->level, &level);
    EXPECT_EQ(monster->catalogue, &catalogue);
    EXPECT_EQ(monster->shots, &shots);
    EXPECT_EQ(monster->x, 96);
    EXPECT_EQ(monster->y, 128);
    EXPECT_EQ(monster->startX, 96);
    EXPECT_EQ(monster->startY, 128);
    EXPECT_EQ(monster->turn, 224);
    EXPECT_FALSE(monster->direction);
    EXPECT_EQ(monster->typeCode, 5);
    EXPECT_EQ(monster->state, 0);

    // Turning at column 2 after starting at column 9 means heading left, which is true; above, 7
    // lies to the right of 3 and gives false.
    const LoggingMonster headingLeft(&hero, log, "left", true, 9, 4, 2);
    EXPECT_TRUE(headingLeft.direction);
}

TEST_F(LevelMonstersTest, AnimationsComeFromTheCatalogueAtTheSheetsRate) {
    LoggingMonster* monster = Add("a");
    // Three sheets get only two boxes. Each box takes its frame size from the sheet at the same
    // index, and the third keeps a width of 0. The hot spot (0, 42) applies to all three
    // animations.
    monster->BuildAnimations({Sheet::HeartPulse, Sheet::H2oMoving, Sheet::AcdcSleep}, 0, 42,
                             {{12, -40, 38, 25}, {1, 2, 3, 4}});

    ASSERT_EQ(monster->animations.size(), 3u);
    const int sheets[] = {Sheet::HeartPulse, Sheet::H2oMoving, Sheet::AcdcSleep};
    for (size_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        const AnimationSheet& sheet = catalogue.Get(sheets[i]);
        const hgeAnimation& animation = *monster->animations[i];
        EXPECT_EQ(animation.GetTexture(), sheet.texture);
        EXPECT_EQ(animation.GetFrames(), sheet.frameCount);
        EXPECT_EQ(animation.GetSpeed(), float(sheet.fps));
        EXPECT_EQ(animation.GetWidth(), float(sheet.frameWidth));
        EXPECT_TRUE(animation.IsPlaying());
        float hotX, hotY;
        animation.GetHotSpot(&hotX, &hotY);
        EXPECT_EQ(hotX, 0);
        EXPECT_EQ(hotY, 42);
    }
    const HitBox& first = monster->boxes[0];
    EXPECT_EQ((std::vector<int>{first.left, first.top, first.width, first.height, first.frameWidth,
                                first.frameHeight}),
              (std::vector<int>{12, -40, 38, 25, 32, 32}));
    EXPECT_EQ(monster->boxes[1].frameWidth, 64);
    EXPECT_EQ(monster->boxes[1].height, 4);
    EXPECT_EQ(monster->boxes[2].width, 0);
}

TEST_F(LevelMonstersTest, BoxEdgesTruncateTheirSums) {
    LoggingMonster* monster = Add("a");
    monster->boxes[0] = HitBox{3, -40, 10, 25, 64, 64};
    struct Case {
        double x, y;
        int left, right, top, bottom;
    };
    // At x = 10.7 the left edge is 13.7, cut to 13, and the right edge 23.7, cut to 23. Cutting
    // goes towards zero, so 20.5 - 40 = -19.5 gives -19, not -20.
    const Case cases[] = {
        {96, 128, 99, 109, 88, 113},
        {10.7, 40.9, 13, 23, 0, 25},
        {-5.5, 20.5, -2, 7, -19, 5},  // -2.5 + 10 = 7.5 truncates to 7, not -2 + 10
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.x << ", " << c.y);
        monster->x = c.x;
        monster->y = c.y;
        EXPECT_EQ(monster->Left(), c.left);
        EXPECT_EQ(monster->Right(), c.right);
        EXPECT_EQ(monster->Top(), c.top);
        EXPECT_EQ(monster->Bottom(), c.bottom);
    }
    // SetTop solves for y through the box's top offset of -40: 100 + 40 = 140.
    monster->SetTop(100);
    EXPECT_EQ(monster->y, 140);
}

TEST_F(LevelMonstersTest, MonstersDrawOnePixelBelowTheCameraRule) {
    struct Case {
        const char* what;
        double heroX, heroY;
        int column, row;
        int screenX, screenY;
    };
    // In the scrolled case the view starts at 1000 - 512 = 488 and 300 - 256 = 44, so the tile at
    // pixel (640, 384) appears at (152, 469). In the first case both differences are negative and
    // the view stays at 0.
    const Case cases[] = {
        {"camera at the origin", 300, 200, 3, 4, 96, 257},
        {"camera scrolled", 1000, 300, 20, 12, 640 - 488, 384 - 44 + 129},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        level.Clear();
        level.width = 120;
        level.height = 45;
        AddShowing(Sheet::HeartPulse, c.column, c.row);
        hero.x = c.heroX;
        hero.y = c.heroY;
        DrawMonsters();
        // Two opposite corners of the 32 by 32 picture and three points just outside it: a shift
        // by a single pixel fails.
        EXPECT_EQ(headless::Pixel(c.screenX, c.screenY), kRed);
        EXPECT_EQ(headless::Pixel(c.screenX + 31, c.screenY + 31), kRed);
        EXPECT_EQ(headless::Pixel(c.screenX, c.screenY - 1), kBlack);
        EXPECT_EQ(headless::Pixel(c.screenX - 1, c.screenY), kBlack);
        EXPECT_EQ(headless::Pixel(c.screenX + 32, c.screenY + 32), kBlack);
    }
}

TEST_F(LevelMonstersTest, MonstersDrawInListOrder) {
    hero.x = 300;
    hero.y = 200;
    AddShowing(Sheet::HeartPulse, 3, 4);
    AddShowing(Sheet::HeroShot, 3, 4);
    Add("no animations");
    DrawMonsters();
    // Both pictures start at (96, 257). The green one is 10 by 10, so it covers this point but not
    // (120, 280). After the swap red is drawn last and hides it.
    EXPECT_EQ(headless::Pixel(100, 260), kGreen);
    EXPECT_EQ(headless::Pixel(120, 280), kRed);

    std::swap(level.monsters[0], level.monsters[1]);
    DrawMonsters();
    EXPECT_EQ(headless::Pixel(100, 260), kRed);
}

}  // namespace
