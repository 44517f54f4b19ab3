// The water monster in the real program: the ambush, the death by a shot, and
// the splash that ends both.
#include "app/Program.h"
#include "tests/monsters/MonsterScenario.h"

namespace {

constexpr const char* kAttackSound = "Audio\\h2o\\attack_sound.ogg";
constexpr const char* kDeathSound = "Audio\\h2o\\death_sound.ogg";
constexpr int kFloorRow = 30;
// Where a landed water monster rests: its box's top 64 pixels above the floor.
constexpr double kLandedY = kTileSize * kFloorRow - 64 + 40;

// The water monster of row 24 patrols x 576..736 at y 768, above a floor
// along row 30; the hero falls onto that floor left of it.
class WaterMonsterReplayTest : public MonsterScenario {
  protected:
    PlayRun Play(const PlayFixture::Options& options, int last) {
        PlayFixture::Options kept = options;
        kept.keepPlaced = Placed({"H2oMonster", 18, 24});
        return MonsterScenario::Play(ScenarioMap(60, 40).Solid(0, 59, kFloorRow, 39), last, kept);
    }

    static int StateOf(const FrameRecord& frame) {
        const auto water = Find(frame.monsters, "H2oMonster");
        return water ? water->state : -1;
    }
    static int FirstInState(const PlayRun& run, int from, int last, int state) {
        return FirstFrame(run, from, last,
                          [state](const FrameRecord& frame) { return StateOf(frame) == state; });
    }

    // The splash: it lands resting on the floor and sounds its death, then
    // plays out and is gone.
    static void ExpectSplashAfter(const PlayRun& run, int from, int last) {
        const int splash = FirstInState(run, from, last, 6);
        ASSERT_GT(splash, from) << "never landed";
        EXPECT_EQ(Find(run.Frame(splash).monsters, "H2oMonster")->y, kLandedY);
        EXPECT_EQ(Plays(run.Frame(splash), kDeathSound), 1);
        EXPECT_EQ(Plays(run, 0, last, kDeathSound), 1);
        const int gone = FirstInState(run, splash, last, -1);
        ASSERT_GT(gone, splash) << "never removed";
        EXPECT_NEAR(gone - splash, 23 * 100 / 40, 2) << "the splash, 24 frames at 40 fps";
    }
};

TEST_F(WaterMonsterReplayTest, AmbushesTheHeroWalkingBeneathItAndSplashes) {
    PlayFixture::Options options;
    Hands hands;
    const int walk = 150, last = 500;
    options.inspect = [&](const FrameRecord& record, ProgramObjects&) {
        if (record.frame == PlayScript::RunFrame(walk))
            hands.Hold(HGEK_RIGHT);
    };
    const PlayRun run = Play(options, last);

    const int attack = FirstInState(run, 0, last, 4);
    ASSERT_GT(attack, walk) << "never attacked";
    // The ambush test of each frame sees the hero where the frame before left
    // him: he first straddles the line down the middle of its box there.
    for (int frame = walk; frame <= attack; ++frame) {
        const ObjectRecord water = *Find(run.Frame(frame - 1).monsters, "H2oMonster");
        const int left = int(water.x + 12), right = int(water.x + 50);
        const int centre = left + (right - left) / 2;
        const HeroRecord& hero = run.Hero(frame - 1);
        const bool below = centre > HeroLeft(hero) && centre < HeroRight(hero);
        ASSERT_EQ(below, frame == attack) << "frame " << frame;
    }
    const int drop = FirstInState(run, attack, last, 5);
    EXPECT_NEAR(drop - attack, 9 * 100 / 20, 2) << "the attack, 10 frames at 20 fps";
    ExpectSplashAfter(run, drop, last);
    EXPECT_EQ(Plays(run, 0, last, kAttackSound), 0);
    EXPECT_EQ(run.Hero(last).health, 5) << "the hero walked on";
}

TEST_F(WaterMonsterReplayTest, OneShotKillsItAndItFallsAndSplashes) {
    PlayFixture::Options options;
    Hands hands;
    bool fired = false;
    options.inspect = [&](const FrameRecord& record, ProgramObjects& program) {
        hands.NextFrame();
        const auto water = Find(record.monsters, "H2oMonster");
        // Fire when it rests at the end of its patrol, at its box's middle.
        if (!fired && record.hero && !record.hero->airborne && water && water->state == 0) {
            hands.FireAt(program, water->x + 31, water->y - 28);
            fired = true;
        }
    };
    const int last = 900;
    const PlayRun run = Play(options, last);

    const int hit = FirstInState(run, 0, last, 2);
    ASSERT_GT(hit, 0) << "never hit";
    EXPECT_EQ(Plays(run.Frame(hit), kAttackSound), 1);
    const auto bullet = Find(run.Frame(hit).shots, "Bullet");
    ASSERT_TRUE(bullet);
    EXPECT_EQ(bullet->state, 1) << "the shot plays its impact";
    const int fall = FirstInState(run, hit, last, 3);
    ASSERT_GT(fall, hit);
    EXPECT_NEAR(fall - hit, 22 * 100 / 22, 2) << "dying, 23 frames at 22 fps";
    EXPECT_GT(Find(run.Frame(fall + 10).monsters, "H2oMonster")->y,
              Find(run.Frame(fall).monsters, "H2oMonster")->y);
    ExpectSplashAfter(run, fall, last);
}

}  // namespace
