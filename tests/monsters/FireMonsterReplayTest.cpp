// The fire monster in the real program: its sight, its fireballs, its
// explosion, and a water monster putting its fire out.
#include "app/Program.h"
#include "tests/monsters/MonsterScenario.h"

namespace {

constexpr const char* kFireballSound = "Audio\\fire_tongue\\attack_sound_fireball.ogg";
constexpr const char* kExplosionSound = "Audio\\fire_tongue\\explosion_sound.ogg";
constexpr const char* kFireOutSound = "Audio\\fire_tongue\\fire_diesout.ogg";
constexpr const char* kWaterDeathSound = "Audio\\h2o\\death_sound.ogg";

// The fire monster of row 38 stands at x 608 on the floor of its row, 28,
// facing the hero, who lands left of it: its box's right edge, x 685, is in
// column 21, so it sees columns 12 to 21.
constexpr PlacedObject kFire{"TerrenceMonster", 19, 28};
constexpr int kFireBoxLeft = kFire.X() + 52, kFireBoxRight = kFire.X() + 77;
constexpr int kFireBoxTop = kFire.Y() - 64;

class FireMonsterReplayTest : public MonsterScenario {
  protected:
    static ScenarioMap Map() { return ScenarioMap(60, 40).Solid(0, 59, kFire.row, 39); }
    static int StateOf(const FrameRecord& frame) {
        const auto fire = Find(frame.monsters, "TerrenceMonster");
        return fire ? fire->state : -1;
    }
    static int FirstInState(const PlayRun& run, int from, int last, int state) {
        return FirstFrame(run, from, last,
                          [state](const FrameRecord& frame) { return StateOf(frame) == state; });
    }
};

TEST_F(FireMonsterReplayTest, ThrowsFireballsAtAHeroNineColumnsAwayButNotTen) {
    struct Case {
        int heroColumn;  // of the hero's box's right edge
        bool seen;
    };
    constexpr int kFireColumn = kFireBoxRight / kTileSize;
    for (const Case& c : {Case{kFireColumn - 10, false}, Case{kFireColumn - 9, true}}) {
        SCOPED_TRACE(c.heroColumn);
        Hands hands;
        PlayFixture::Options options;
        options.keepPlaced = Placed(kFire);
        options.inspect = [&](const FrameRecord& record, ProgramObjects&) {
            if (!record.hero || record.hero->airborne)
                return;
            if (HeroRight(*record.hero) / kTileSize < c.heroColumn)
                hands.Hold(HGEK_RIGHT);
            else
                hands.Release(HGEK_RIGHT);
        };
        const int last = 500;
        const PlayRun run = Play(Map(), last, options);

        const int arrived = FirstFrame(run, 0, last, [&](const FrameRecord& frame) {
            return HeroRight(*frame.hero) / kTileSize == c.heroColumn;
        });
        ASSERT_GT(arrived, 0);
        EXPECT_EQ(HeroRight(run.Hero(last)) / kTileSize, c.heroColumn) << "stopped there";
        const int breathing = FirstInState(run, 0, last, 3);
        if (!c.seen) {
            EXPECT_EQ(breathing, -1);
            EXPECT_EQ(Plays(run, 0, last, kFireballSound), 0);
            continue;
        }
        // Its sight test sees the hero where the frame before left him.
        EXPECT_EQ(breathing, arrived + 1);
        const int thrown = FirstFrame(run, breathing, last, [](const FrameRecord& frame) {
            return Find(frame.shots, "FireballShot").has_value();
        });
        ASSERT_GT(thrown, breathing);
        EXPECT_EQ(Plays(run.Frame(thrown), kFireballSound), 1);
        const ObjectRecord fireball = *Find(run.Frame(thrown).shots, "FireballShot");
        EXPECT_EQ(fireball.y, kFireBoxTop + 40) << "40 pixels below the box's top";
        EXPECT_LT(fireball.x, kFire.X() + 27) << "thrown toward smaller x";
    }
}

// A shot sets it ablaze; once it burns, the water monster of row 24, which
// patrols x 576..736 above it, is shot on its way back and falls onto it.
TEST_F(FireMonsterReplayTest, ExplodesWhenShotAndIsPutOutByAFallingWaterMonster) {
    Hands hands;
    int shotsFired = 0;
    double waterWasAt = 0;
    PlayFixture::Options options;
    options.keepPlaced = AnyOf({Placed(kFire), Placed({"H2oMonster", 18, 24})});
    options.inspect = [&](const FrameRecord& record, ProgramObjects& program) {
        hands.NextFrame();
        const auto fire = Find(record.monsters, "TerrenceMonster");
        const auto water = Find(record.monsters, "H2oMonster");
        if (!record.hero || record.hero->airborne || !fire || !water)
            return;
        if (shotsFired == 0) {
            hands.FireAt(program, kFire.X() + 64, kFire.Y() - 34);
            ++shotsFired;
        } else if (shotsFired == 1 && fire->state == 5 && water->x < waterWasAt &&
                   water->x <= kFire.X() + 72) {
            hands.FireAt(program, water->x + 31, water->y - 28);
            ++shotsFired;
        }
        waterWasAt = water->x;
    };
    const int last = 1400;
    const PlayRun run = Play(Map(), last, options);

    const int hit = FirstInState(run, 0, last, 4);
    ASSERT_GT(hit, 0) << "never hit";
    const int bonfire = FirstInState(run, hit, last, 5);
    ASSERT_GT(bonfire, hit);
    // 35 frames at 30 fps, less the one skipped when the explosion sounds.
    EXPECT_NEAR(bonfire - hit, 33 * 100 / 30, 2);
    EXPECT_EQ(Plays(run, 0, last, kExplosionSound), 1);
    const int explosion = FirstFrame(run, hit, bonfire, [](const FrameRecord& frame) {
        return Plays(frame, kExplosionSound) == 1;
    });
    EXPECT_NEAR(explosion - hit, 19 * 100 / 30, 2) << "at the explosion's frame 19";

    const int putOut = FirstInState(run, bonfire, last, 6);
    ASSERT_GT(putOut, bonfire) << "never put out";
    const auto water = Find(run.Frame(putOut).monsters, "H2oMonster");
    ASSERT_TRUE(water);
    EXPECT_EQ(water->state, 6) << "landed in that frame";
    EXPECT_EQ(Plays(run.Frame(putOut), kFireOutSound), 1);
    EXPECT_EQ(Plays(run, 0, last, kWaterDeathSound), 0);
    const int gone = FirstInState(run, putOut, last, -1);
    ASSERT_GT(gone, putOut) << "never removed";
    EXPECT_NEAR(gone - putOut, 15 * 100 / 15, 2) << "16 frames at 15 fps";
}

// Not set ablaze, it glances about while the water monster above it is shot
// and falls onto it: its fire goes out all the same.
TEST_F(FireMonsterReplayTest, IsPutOutStandingByAWaterMonsterFallingOntoIt) {
    Hands hands;
    bool fired = false;
    PlayFixture::Options options;
    options.keepPlaced = AnyOf({Placed(kFire), Placed({"H2oMonster", 18, 24})});
    options.inspect = [&](const FrameRecord& record, ProgramObjects& program) {
        hands.NextFrame();
        const auto water = Find(record.monsters, "H2oMonster");
        if (fired || !record.hero || record.hero->airborne || !water || water->state != 1)
            return;
        // Its box, x + 12 to x + 50, over the fire monster's.
        if (water->x > kFireBoxLeft - 35 && water->x < kFireBoxRight - 30) {
            hands.FireAt(program, water->x + 31, water->y - 28);
            fired = true;
        }
    };
    const int last = 1500;
    const PlayRun run = Play(Map(), last, options);

    const int putOut = FirstInState(run, 0, last, 6);
    ASSERT_GT(putOut, 0) << "never put out";
    EXPECT_EQ(FirstInState(run, 0, last, 4), -1) << "never set ablaze";
    EXPECT_LT(StateOf(run.Frame(putOut - 1)), 3) << "standing or glancing until then";
    EXPECT_EQ(Find(run.Frame(putOut).monsters, "H2oMonster")->state, 6) << "landed in that frame";
    EXPECT_EQ(Plays(run.Frame(putOut), kFireOutSound), 1);
    EXPECT_EQ(Plays(run, 0, last, kWaterDeathSound), 0);
}

}  // namespace
