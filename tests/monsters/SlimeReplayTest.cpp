// The two slimes in the real program: a water monster turning a poison slime
// into a bounce slime, the bounce slime's trampoline, and the poison puddle.
#include <cmath>

#include "app/Program.h"
#include "tests/monsters/MonsterScenario.h"

namespace {

constexpr const char* kBounceSound = "Audio\\New\\rosa-studs.ogg";
constexpr const char* kWaterDeathSound = "Audio\\h2o\\death_sound.ogg";
constexpr const char* kHurtSound = "Audio\\CartoonCrab_Hurt8.ogg";
constexpr double kBulletSpeed = 600;
// The poison slime's box, and the water monster's, are centred 31 pixels
// right of their x.
constexpr int kBoxMiddle = 31;

class SlimeReplayTest : public MonsterScenario {
  protected:
    // Where to aim to meet a target moving along x at the given speed, from
    // the hero's gun.
    static double Lead(const HeroRecord& hero, double targetX, double targetY, double speed) {
        const double flight =
            std::hypot(targetX - (hero.x + 35), targetY - (hero.y + 40)) / kBulletSpeed;
        return targetX + speed * flight;
    }
};

// The poison slime of row 32 walks x 608..1056 along the floor of its row,
// 28, under the water monster of row 22, which hangs still at x 928. A shot
// knocks the slime flat under it, a second shot kills the water monster, and
// it lands on the slime. The heart of row 50 stands after both in the list.
TEST_F(SlimeReplayTest, AWaterMonsterLandingOnAPoisonSlimeMakesItABounceSlimeInItsPlace) {
    constexpr PlacedObject kWater{"H2oMonster", 29, 17};
    constexpr PlacedObject kSlime{"PojssonMonster", 19, 28};
    // Their boxes overlap while their x lie closer than this.
    constexpr int kUnder = 39;
    // The first shot leads the slime to a little short of the water monster.
    constexpr int kLeadTo = kWater.X() - 13;
    Hands hands;
    int shotsFired = 0;
    PlayFixture::Options options;
    options.keepPlaced = AnyOf({Placed(kWater), Placed(kSlime), Placed({"HeartPickup", 16, 26})});
    options.inspect = [&](const FrameRecord& record, ProgramObjects& program) {
        hands.NextFrame();
        const auto slime = Find(record.monsters, "PojssonMonster");
        if (!record.hero || record.hero->airborne || !slime)
            return;
        const double slimeY = slime->y - 12;
        const double lead = Lead(*record.hero, slime->x + kBoxMiddle, slimeY, 100);
        if (shotsFired == 0 && slime->state == 1 && lead >= kLeadTo + kBoxMiddle) {
            hands.FireAt(program, lead, slimeY);
            ++shotsFired;
        } else if (shotsFired == 1 && slime->state == 3) {
            hands.FireAt(program, kWater.X() + kBoxMiddle, kWater.Y() - 28);
            ++shotsFired;
        }
    };
    const int last = 1300;
    const PlayRun run = Play(ScenarioMap(60, 40).Solid(0, 59, kSlime.row, 39), last, options);

    const int knocked = FirstFrame(run, 0, last, [](const FrameRecord& frame) {
        const auto slime = Find(frame.monsters, "PojssonMonster");
        return slime && slime->state == 2;
    });
    ASSERT_GT(knocked, 0) << "the slime was never hit";
    const double slimeX = Find(run.Frame(knocked).monsters, "PojssonMonster")->x;
    ASSERT_GT(slimeX, kWater.X() - kUnder) << "not under the water monster";
    ASSERT_LT(slimeX, kWater.X() + kUnder) << "not under the water monster";

    const int landed = FirstFrame(run, knocked, last, [](const FrameRecord& frame) {
        return !Find(frame.monsters, "PojssonMonster");
    });
    ASSERT_GT(landed, knocked) << "never transformed";
    const std::vector<ObjectRecord>& after = run.Frame(landed).monsters;
    ASSERT_EQ(after.size(), 3u);
    EXPECT_EQ(after[0].kind, "H2oMonster");
    EXPECT_EQ(after[0].state, 6) << "splashing";
    EXPECT_EQ(after[1].kind, "BounceMonster");
    EXPECT_EQ(after[1].x, slimeX - 33);
    EXPECT_EQ(after[1].y, kSlime.Y()) << "on the floor";
    EXPECT_EQ(after[1].state, 6) << "transforming";
    EXPECT_EQ(after[2].kind, "HeartPickup");
    EXPECT_EQ(Plays(run.Frame(landed), kWaterDeathSound), 1);

    // One pass of the transformation, 2 seconds, then the old patrol.
    const int waiting = FirstFrame(run, landed, last, [](const FrameRecord& frame) {
        return Find(frame.monsters, "BounceMonster")->state == 0;
    });
    EXPECT_NEAR(waiting - landed, 23 * 100 / 15, 2) << "24 frames at 15 fps";
    const int moving = FirstFrame(run, waiting, last, [](const FrameRecord& frame) {
        return Find(frame.monsters, "BounceMonster")->state == 1;
    });
    EXPECT_NEAR(moving - waiting, 200, 2);
    EXPECT_GT(Find(run.Frame(last).monsters, "BounceMonster")->x, slimeX - 33)
        << "walking on toward the turn at x 1056";
}

// The bounce slime of row 9 walks x 1920..1984 along the floor of its row,
// 28; the hero comes along a ledge on rows 20 and 21 that ends above it,
// shoots it, and once it lies flat walks off the ledge onto it.
TEST_F(SlimeReplayTest, AFlatBounceSlimeThrowsTheHeroUpAt900) {
    constexpr PlacedObject kSlime{"BounceMonster", 60, 28};
    constexpr int kLedgeEnd = kSlime.X();  // the ledge's last column ends here
    constexpr int kFlatTop = kSlime.Y() - 17;  // lying flat on the floor
    Hands hands;
    enum Step { Walking, Aiming, Fired, Stepping, Falling, Bounced, Landed } step = Walking;
    PlayFixture::Options options;
    options.keepPlaced = Placed(kSlime);
    options.inspect = [&](const FrameRecord& record, ProgramObjects& program) {
        hands.NextFrame();
        const auto slime = Find(record.monsters, "BounceMonster");
        if (!record.hero || !slime)
            return;
        const HeroRecord& hero = *record.hero;
        if (step == Walking && !hero.airborne) {
            hands.Hold(HGEK_RIGHT);
            if (hero.x >= kLedgeEnd - 25) {  // at the ledge's edge, clear to shoot down
                hands.Release(HGEK_RIGHT);
                step = Aiming;
            }
        } else if (step == Aiming && slime->state == 0) {
            hands.FireAt(program, slime->x + 63, slime->y - 12);
            step = Fired;
        } else if (step == Fired && slime->state == 3) {
            hands.Hold(HGEK_RIGHT);
            step = Stepping;
        } else if (step == Stepping && HeroLeft(hero) + 22 >= int(slime->x) + 63) {
            hands.Release(HGEK_RIGHT);
            step = Falling;
        } else if (step == Falling && slime->state == 5) {
            hands.Hold(HGEK_RIGHT);  // off to the side, to land beside it
            step = Bounced;
        } else if (step == Bounced && slime->state != 5 && !hero.airborne) {
            hands.Release(HGEK_RIGHT);
            step = Landed;
        }
    };
    const int last = 1400;
    const PlayRun run = Play(ScenarioMap(80, 40)
                                 .Solid(0, kLedgeEnd / kTileSize - 1, 20, 21)
                                 .Solid(0, 79, kSlime.row, 39),
                             last, options);

    const int bounce = FirstFrame(run, 0, last, [](const FrameRecord& frame) {
        return Find(frame.monsters, "BounceMonster")->state == 5;
    });
    ASSERT_GT(bounce, 0) << "never bounced";
    EXPECT_EQ(Plays(run.Frame(bounce), kBounceSound), 1);
    EXPECT_EQ(HeroBottom(run.Hero(bounce)), kFlatTop) << "on the flat slime's top";
    EXPECT_NEAR(run.Hero(bounce).vy, -900 + 20, 1e-3) << "after one frame of gravity";
    EXPECT_EQ(run.Hero(bounce).health, 5);
    int highest = HeroBottom(run.Hero(bounce));
    for (int frame = bounce; frame < bounce + 60; ++frame)
        highest = std::min(highest, HeroBottom(run.Hero(frame)));
    EXPECT_LT(highest, kFlatTop - 190) << "thrown about 200 pixels high";

    // The bounce, 19 frames at 26 fps; flat for 2 s; then it gets up.
    const int flat = FirstFrame(run, bounce, last, [](const FrameRecord& frame) {
        return Find(frame.monsters, "BounceMonster")->state == 3;
    });
    EXPECT_NEAR(flat - bounce, 18 * 100 / 26, 2);

    const int gettingUp = FirstFrame(run, flat, last, [](const FrameRecord& frame) {
        return Find(frame.monsters, "BounceMonster")->state == 4;
    });
    EXPECT_NEAR(gettingUp - flat, 200, 2);
    EXPECT_EQ(Plays(run, bounce + 1, last, kBounceSound), 0) << "landed beside it";
}

// The poison slime of row 32 leaves its first puddle at once where it stands,
// at x 608 on the floor of its row, 28; the hero walks into it.
TEST_F(SlimeReplayTest, APoisonPuddleHurtsTheHeroOnceAndFades) {
    constexpr PlacedObject kSlime{"PojssonMonster", 19, 28};
    constexpr int kPuddleLeft = kSlime.X() + 1;  // its box's left edge
    Hands hands;
    bool hurt = false;
    PlayFixture::Options options;
    options.keepPlaced = Placed(kSlime);
    options.inspect = [&](const FrameRecord& record, ProgramObjects&) {
        if (!record.hero)
            return;
        if (!hurt && !record.hero->airborne)
            hands.Hold(HGEK_RIGHT);
        if (record.hero->health < 5) {
            hands.Release(HGEK_RIGHT);
            hurt = true;
        }
    };
    const int last = 700;
    const PlayRun run = Play(ScenarioMap(60, 40).Solid(0, 59, kSlime.row, 39), last, options);

    const auto thrown = Find(run.Frame(0).shots, "PoisonShot");
    ASSERT_TRUE(thrown) << "no puddle at the start";
    EXPECT_EQ(thrown->x, kSlime.X());
    EXPECT_EQ(thrown->y, kSlime.Y());
    const int hit =
        FirstFrame(run, 0, last, [](const FrameRecord& frame) { return frame.hero->health < 5; });
    ASSERT_GT(hit, 0) << "never hurt";
    EXPECT_EQ(Plays(run.Frame(hit), kHurtSound), 1);
    EXPECT_LT(run.Hero(hit).vy, 0) << "thrown upward";
    // The touch is tested before the frame's move: the hero's box had just
    // passed the left edge of the puddle's box.
    EXPECT_GT(HeroRight(run.Hero(hit - 1)), kPuddleLeft);
    EXPECT_LE(HeroRight(run.Hero(hit - 2)), kPuddleLeft);
    EXPECT_TRUE(Find(run.Frame(hit).shots, "PoisonShot"));

    const int fading = FirstFrame(run, hit, last, [](const FrameRecord& frame) {
        const auto puddle = Find(frame.shots, "PoisonShot");
        return puddle && puddle->state == 2;
    });
    ASSERT_GT(fading, hit) << "never faded";
    const int gone = FirstFrame(run, fading, last, [](const FrameRecord& frame) {
        return !Find(frame.shots, "PoisonShot");
    });
    ASSERT_GT(gone, fading) << "never gone";
    EXPECT_NEAR(gone - fading, 7 * 100 / 4, 2) << "8 frames at 4 fps";
    EXPECT_EQ(run.Hero(gone).health, 4) << "hurt once";
}

}  // namespace
