// The game object on its own: loading and unloading, the shot walk, the HUD
// and the order of drawing.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "assets/AssetManifest.h"
#include "hero/Player.h"
#include "hero/Projectile.h"
#include "monsters/Monster.h"
#include "platform/headless.h"
#include "tests/hero/FixtureMap.h"
#include "tests/support/PlayFixture.h"
#include "tests/support/TestEngine.h"
#include "tests/support/TestMedia.h"
#include "world/Game.h"

namespace {

constexpr DWORD kGrey = 0xFFAFAFAF, kRed = 0xFFFF0000, kGreen = 0xFF00FF00, kBlue = 0xFF0000FF,
                kWhite = 0xFFFFFFFF, kClear = 0x00000000;

// A shot that writes its name into a log at each update, and may finish or
// fire another shot into the list it belongs to.
class LoggingShot : public Projectile {
  public:
    // The log is borrowed: ~GameTest unloads the level after the test's own log has gone, so
    // destroying a shot must not write to it.
    LoggingShot(std::vector<std::string>& into, std::string shotName, bool finishing,
                std::vector<Projectile*>* spawnList = nullptr)
        : log(into), name(std::move(shotName)), finishes(finishing), spawnInto(spawnList) {}

    void HitHero() override {}
    void Halt() override {}
    void Render() override {}
    const char* KindName() const override { return "LoggingShot"; }
    // Returns true to stay in the list. False means the shot has deleted itself, so the caller may
    // drop the pointer but not use it.
    bool Update() override {
        log.push_back(name);
        // push_back may move the list's storage while it is being walked, so the walk cannot rely
        // on iterators kept across this call. std::exchange clears spawnInto first, so a shot
        // fires once at most.
        if (spawnInto)
            std::exchange(spawnInto, nullptr)->push_back(new LoggingShot(log, name + "+", false));
        if (!finishes)
            return true;
        // No member may be touched after this, which is why the log entry and the new shot come
        // first.
        delete this;
        return false;
    }

  private:
    std::vector<std::string>& log;
    std::string name;
    bool finishes;
    std::vector<Projectile*>* spawnInto;
};

class GameTest : public ::testing::Test {
  protected:
    GameTest() { data.WriteLevel("level01", FixtureMap().Level()); }
    // Members are destroyed after this body, so the level is unloaded while the engine is still
    // there.
    ~GameTest() override { game.UnloadLevel(); }

    // The level without its placed objects, whose poison slimes would throw
    // puddles into the shot list.
    void LoadLevelWithoutMonsters() {
        game.LoadLevel("level01");
        for (Monster* monster : game.level.monsters)
            delete monster;
        // Without this the level would keep pointers to deleted monsters, for Update or
        // UnloadLevel to follow.
        game.level.monsters.clear();
    }

    // Game::Update in as many frames, with their results.
    std::vector<int> UpdateFrames(int count) {
        std::vector<int> results;
        engine.RunFrames(count, [&](int) {
            results.push_back(game.Update());
            return false;
        });
        return results;
    }

    void RenderOnce(bool showGameOver, bool won = false) {
        // Turned on for this one drawing; headless::Pixel then reads what it left.
        headless::SetRendering(true);
        if (won)
            game.RenderWon();
        else
            game.Render(showGameOver);
        headless::SetRendering(false);
    }

    // The order counts: inData needs data's path, and game, declared last, is destroyed before the
    // engine.
    PlayFixture data;
    WorkingFolder inData{data.path()};
    TestEngine engine;
    Game game;
};

TEST_F(GameTest, TheShotWalkTakesOutFinishedShotsAndUpdatesTheOneMovingIntoTheirPlace) {
    LoadLevelWithoutMonsters();
    std::vector<std::string> log;
    LoggingShot* first = new LoggingShot(log, "first", false);
    LoggingShot* third = new LoggingShot(log, "third", false);
    // When second finishes, third moves from index 2 to index 1. A walk that stepped on regardless
    // would skip its update in this frame.
    game.shots = {first, new LoggingShot(log, "second", true), third};
    // The tests here expect 3 from a frame in which play goes on, and 6 when the hero leaves the
    // level.
    EXPECT_EQ(UpdateFrames(1), std::vector<int>{3});
    EXPECT_EQ(log, (std::vector<std::string>{"first", "second", "third"}));
    EXPECT_EQ(game.shots, (std::vector<Projectile*>{first, third}));
}

TEST_F(GameTest, ShotsFiredDuringTheWalkJoinItAtTheEnd) {
    LoadLevelWithoutMonsters();
    std::vector<std::string> log;
    // The list goes from {a, b} to {a, b, a+} to {b, a+}, so the walk has to read the size afresh
    // to reach a+.
    game.shots = {new LoggingShot(log, "a", true, &game.shots), new LoggingShot(log, "b", false)};
    UpdateFrames(1);
    EXPECT_EQ(log, (std::vector<std::string>{"a", "b", "a+"}));
    EXPECT_EQ(game.shots.size(), 2u);
}

TEST_F(GameTest, NoShotMovesInTheFrameTheHeroLeavesTheLevel) {
    game.LoadLevel("level01");
    std::vector<std::string> log;
    game.shots = {new LoggingShot(log, "shot", false)};
    // The first x beyond the level's last column, at 32 pixels a column. Update must return before
    // it walks the shots.
    game.hero->x = 32 * FixtureMap::kColumns;
    EXPECT_EQ(UpdateFrames(1), std::vector<int>{6});
    EXPECT_TRUE(log.empty());
}

TEST_F(GameTest, AMissingLevelFileIsReportedAndPlayGoesOnInAnEmptyLevel) {
    // Drops messages from before, so that the count below is of this load.
    headless::TakeMessages();
    game.LoadLevel("nowhere");
    const std::vector<headless::Message> messages = headless::TakeMessages();
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].caption, "Error");
    EXPECT_EQ(messages[0].text, "Ajajaj, hittar inte leveln..");
    EXPECT_TRUE(game.levelLoaded);
    EXPECT_EQ(game.catalogue.vTextures.size(), manifest::kCatalogue.size());
    EXPECT_NE(game.hero, nullptr);
    EXPECT_NE(game.cursorSprite, nullptr);
    EXPECT_NE(game.heartAnim, nullptr);
    // With a width of 0 there is no right edge to cross, which is why 300 frames of walking give
    // no 6.
    EXPECT_EQ(game.level.width, 0);

    headless::SetKey(HGEK_RIGHT, true);
    const std::vector<int> results = UpdateFrames(300);
    headless::SetKey(HGEK_RIGHT, false);
    EXPECT_EQ(results, std::vector<int>(300, 3)) << "no end of the level to leave by";
    EXPECT_TRUE(headless::TakeMessages().empty());
}

TEST_F(GameTest, UnloadingReleasesEveryPictureAndASecondUnloadDoesNothing) {
    // The count of 2 below rests on these being the only pictures in the data folder that the load
    // finds.
    data.WritePicture("GameImages\\border", 1024, 128, kWhite);
    data.WritePicture(std::string(manifest::kCatalogue[Sheet::AimCross].name), 30, 30, kWhite);
    game.LoadLevel("level01");
    std::vector<std::string> log;
    game.shots = {new LoggingShot(log, "in flight", false)};
    ASSERT_EQ(headless::LiveTextureCount(), 2);
    game.UnloadLevel();
    EXPECT_EQ(headless::LiveTextureCount(), 0);
    EXPECT_TRUE(game.shots.empty());
    EXPECT_EQ(game.hero, nullptr);
    // The level holds its own pointer to the hero, which would dangle if it were not cleared with
    // game.hero.
    EXPECT_EQ(game.level.hero, nullptr);
    game.UnloadLevel();
    EXPECT_EQ(headless::StaleTextureFrees(), 0);
}

TEST_F(GameTest, ResetBuildsANewSoundBankAndForgetsTheLevel) {
    game.LoadLevel("level01");
    const SoundEffect* oldShot = game.sounds.shotEffect.get();
    game.UnloadLevel();
    game.escapeKey.down = true;
    game.Reset();
    EXPECT_NE(game.sounds.shotEffect.get(), oldShot);
    EXPECT_NE(game.sounds.shotEffect.get(), nullptr);
    EXPECT_FALSE(game.levelLoaded);
    EXPECT_FALSE(game.escapeKey.down);
    EXPECT_TRUE(game.catalogue.vTextures.empty());
    EXPECT_TRUE(game.levelName.empty());
}

// Each of the hero's hearts is a 64 x 64 frame whose four left columns are red
// and the rest clear, so that every heart marks where it starts.
TEST_F(GameTest, OneHeartPerPointOfHealthStandsEvery36Pixels) {
    const manifest::Picture& heart = manifest::kHudHeart;
    std::vector<std::uint32_t> strip(
        size_t(heart.frameWidth * heart.frameCount) * size_t(heart.frameHeight), kClear);
    for (size_t i = 0; i < strip.size(); ++i) {
        // The strip's width is a whole number of frames, so i % frameWidth is the column inside a
        // frame on every row: i = 130 gives 2, which is red.
        if (i % size_t(heart.frameWidth) < 4)
            strip[i] = kRed;
    }
    WritePng(data.PicturePath("GameImages\\heart_hud_12f_12fps").string(),
             heart.frameWidth * heart.frameCount, heart.frameHeight, strip);
    game.LoadLevel("level01");
    for (int health : {7, 0}) {
        SCOPED_TRACE("health " + std::to_string(health));
        game.hero->health = health;
        RenderOnce(false);
        for (int k = 0; k < 7; ++k) {
            // The hearts start at 138, 174 and so on up to 354. They are wider than their spacing,
            // but the clear part of one lets the next one's red show. Rows 40 to 103 are the 64
            // rows of the picture, and left + 4 is the first clear column.
            const int left = 138 + 36 * k;
            EXPECT_EQ(headless::Pixel(left, 40), k < health ? kRed : kGrey) << "heart " << k;
            EXPECT_EQ(headless::Pixel(left + 3, 103), k < health ? kRed : kGrey);
            EXPECT_EQ(headless::Pixel(left + 4, 60), kGrey);
            EXPECT_EQ(headless::Pixel(left, 39), kGrey);
        }
        EXPECT_EQ(headless::Pixel(137, 60), kGrey);
    }
}

TEST_F(GameTest, TheAimingCrossIsCentredOnThePointer) {
    // A mark at the cross's top-left corner, which is cut one pixel inside
    // its picture.
    std::vector<std::uint32_t> cross(32 * 32, kClear);
    for (int y : {1, 2})
        for (int x : {1, 2})
            cross[size_t(32 * y + x)] = kGreen;
    WritePng(data.PicturePath(std::string(manifest::kCatalogue[Sheet::AimCross].name)).string(), 32,
             32, cross);
    game.LoadLevel("level01");
    headless::SetMouse(512, 384);
    RenderOnce(false);
    headless::SetMouse(0, 0);
    // The cut is 30 x 30, so its corner lies 15 pixels before the pointer both ways: 512 - 15 =
    // 497 and 384 - 15 = 369.
    EXPECT_EQ(headless::Pixel(497, 369), kGreen);
    EXPECT_EQ(headless::Pixel(496, 369), kGrey);
    EXPECT_EQ(headless::Pixel(497, 368), kGrey);
}

TEST_F(GameTest, TheGameOverAndWinPicturesCoverTheWorldButNotTheHud) {
    data.WritePicture("GameImages\\GameOver", 1024, 512, kBlue);
    data.WritePicture("GameImages\\WinScreen", 1024, 512, kGreen);
    data.WritePicture("GameImages\\border", 1024, 128, kWhite);
    game.LoadLevel("level01");
    // The world fills the 512 rows from 128 to 639, with 128 rows of border above and below. A
    // case with won set draws through RenderWon, so its showGameOver is not used.
    struct Case {
        bool showGameOver, won;
        DWORD world;
    };
    for (const Case& c :
         {Case{false, false, kGrey}, Case{true, false, kBlue}, Case{false, true, kGreen}}) {
        RenderOnce(c.showGameOver, c.won);
        EXPECT_EQ(headless::Pixel(600, 128), c.world);
        EXPECT_EQ(headless::Pixel(600, 639), c.world);
        EXPECT_EQ(headless::Pixel(600, 127), kWhite) << "the top border";
        EXPECT_EQ(headless::Pixel(600, 640), kWhite) << "the bottom border";
    }
}

}  // namespace
