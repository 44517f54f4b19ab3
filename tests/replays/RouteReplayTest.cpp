// The committed replays of content/replays, played through the real program on
// the built maps, hero and monsters: each must still end the way it did when
// it was recorded, so that a change that blocks the way through is caught.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <sstream>

#include "app/Program.h"
#include "hero/Player.h"
#include "monsters/Monster.h"
#include "tests/support/TempFolder.h"
#include "tools/replay/Replay.h"
#include "tools/route/PlayData.h"
#include "world/ScreenState.h"

namespace {

// Frames played after the script's last input: the winning landing comes a
// few frames after the last move.
constexpr int kFramesAfterScript = 100;
constexpr double kStartX = 220, kStartY = 220;

// What the tests ask of a run, noted while it plays.
struct Ending {
    std::vector<std::string> levels;  // each level played, in order
    int wonFrame = -1;
    bool heroAtGoal = false;  // his box against the goal's, his feet on the floor below it
    int lastScreen = 0;
    std::string lastLevel;
    double lastHeroX = 0, lastHeroY = 0;
    int lastHealth = 0;
};

const Monster* Goal(const Level& level) {
    for (const Monster* monster : level.monsters) {
        if (monster->typeCode == MonsterCode::Goal)
            return monster;
    }
    return nullptr;
}

// The hero's box meets the goal's, or stops a pixel short of it as a wall
// stops him, and his feet rest on the floor just below the goal's box.
bool StandsAtGoal(const Player& hero, const Level& level) {
    const Monster* goal = Goal(level);
    if (!goal)
        return false;
    const int floorRow = (hero.Bottom() + 1) / 32;
    const bool meetsGoal = hero.Left() <= goal->Right() + 1 && hero.Right() >= goal->Left() - 1;
    const bool onFloor =
        (hero.Bottom() + 1) % 32 == 0 && level.SolidInRow(floorRow, hero.Left(), hero.Right());
    return meetsGoal && onFloor && hero.Bottom() >= goal->Bottom() &&
           hero.Bottom() < goal->Bottom() + 32;
}

void Note(Ending& ending, const FrameRecord& record, const ProgramObjects& program) {
    if (record.level && (ending.levels.empty() || ending.levels.back() != *record.level))
        ending.levels.push_back(*record.level);
    const Player* hero = program.game.hero;
    if (record.screen == ScreenState::Won && ending.wonFrame < 0) {
        ending.wonFrame = record.frame;
        ending.heroAtGoal = hero && StandsAtGoal(*hero, program.game.level);
    }
    ending.lastScreen = record.screen;
    ending.lastLevel = record.level.value_or("");
    if (hero) {
        ending.lastHeroX = hero->x;
        ending.lastHeroY = hero->y;
        ending.lastHealth = hero->health;
    }
}

class RouteReplayTest : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        data = new TempFolder;
        CopyPlayData(ROZ_DATA_DIR, data->path());
    }
    static void TearDownTestSuite() { delete data; }

    // after: more script lines, their frames counted from the script's last input.
    static Ending Play(const std::string& name, const std::string& after = "") {
        std::ifstream file(std::string(ROZ_SOURCE_DIR) + "/content/replays/" + name + ".txt");
        std::stringstream text;
        text << file.rdbuf();
        ReplayOptions options;
        options.dataDir = data->path().string();
        std::string error;
        EXPECT_TRUE(ParseScript(text.str(), options.script, error)) << error;
        EXPECT_FALSE(options.script.eventsByFrame.empty()) << name << " is missing or empty";
        if (options.script.eventsByFrame.empty())
            return {};
        const int last = options.script.eventsByFrame.rbegin()->first;
        std::istringstream more(after);
        std::string lines;
        for (int frame; more >> frame;) {
            std::string event;
            std::getline(more, event);
            lines += std::to_string(last + frame) + event + "\n";
        }
        EXPECT_TRUE(ParseScript(lines, options.script, error)) << error;
        options.frames = options.script.eventsByFrame.rbegin()->first + kFramesAfterScript;
        options.keepTrace = false;
        Ending ending;
        options.inspect = [&](const FrameRecord& record, ProgramObjects& program) {
            Note(ending, record, program);
        };
        const ReplayResult result = RunReplay(options);
        EXPECT_EQ(result.exitStatus, 0) << result.error;
        return ending;
    }

    static TempFolder* data;
};
TempFolder* RouteReplayTest::data = nullptr;

TEST_F(RouteReplayTest, Level01GoalReplayWinsOnTheShrinesFloor) {
    const Ending ending = Play("level01-goal");
    EXPECT_EQ(ending.levels, std::vector<std::string>{"level01"});
    EXPECT_GE(ending.wonFrame, 0) << "play did not reach the goal";
    EXPECT_TRUE(ending.heroAtGoal);
    EXPECT_EQ(ending.lastScreen, ScreenState::Won);
}

TEST_F(RouteReplayTest, SpaceAfterTheWinGoesBackToTheMenuAndStartBeginsAFreshGame) {
    const Ending ending = Play("level01-goal",
                               "60 down SPACE\n61 up SPACE\n62 mouse 750 220\n"
                               "63 down LBUTTON\n64 up LBUTTON\n");
    EXPECT_GE(ending.wonFrame, 0);
    EXPECT_EQ(ending.lastScreen, ScreenState::Playing);
    EXPECT_EQ(ending.lastLevel, "level01");
    EXPECT_EQ(ending.lastHealth, 5) << "a new hero";
    EXPECT_LT(std::hypot(ending.lastHeroX - kStartX, ending.lastHeroY - kStartY), 120)
        << "back near the start";
}

TEST_F(RouteReplayTest, Level01ExitReplayLoadsTest02AndPlaysOnThere) {
    const Ending ending = Play("level01-exit");
    EXPECT_EQ(ending.levels, (std::vector<std::string>{"level01", "test02"}));
    EXPECT_EQ(ending.wonFrame, -1);
    EXPECT_EQ(ending.lastScreen, ScreenState::Playing);
    EXPECT_EQ(ending.lastLevel, "test02");
    EXPECT_GT(ending.lastHealth, 0);
    // He has gone on from where test02 put him.
    EXPECT_GT(std::hypot(ending.lastHeroX - kStartX, ending.lastHeroY - kStartY), 64);
}

TEST_F(RouteReplayTest, Test02GoalReplayLeavesLevel01ThenWinsOnTheShrinesFloor) {
    const Ending ending = Play("test02-goal");
    EXPECT_EQ(ending.levels, (std::vector<std::string>{"level01", "test02"}));
    EXPECT_GE(ending.wonFrame, 0) << "play did not reach test02's goal";
    EXPECT_TRUE(ending.heroAtGoal);
    EXPECT_EQ(ending.lastScreen, ScreenState::Won);
}

}  // namespace
