// The climbing monster in the real program: shots bounce off it.
#include "app/Program.h"
#include "tests/monsters/MonsterScenario.h"

namespace {

constexpr const char* kSlimeHitSound = "Audio\\slime_monster\\01-slime_hitsound.ogg";

class ClimberReplayTest : public MonsterScenario {};

// The climber of row 13 climbs x 1600 between y 128 and 320; at the bottom
// of its climb, on the floor of row 10, its box spans y 230..290, level with
// the gun of the hero standing on that floor, who fires straight right at it.
TEST_F(ClimberReplayTest, SendsAShotBackTowardSmallerXWithoutItsPuff) {
    constexpr PlacedObject kClimber{"ClimberMonster", 50, 4, 10};
    constexpr int kFloorRow = *kClimber.turn;
    constexpr int kBottomY = kFloorRow * kTileSize;
    constexpr int kBoxLeft = kClimber.X() + 101;
    Hands hands;
    bool fired = false;
    PlayFixture::Options options;
    options.keepPlaced = Placed(kClimber);
    options.inspect = [&](const FrameRecord& record, ProgramObjects& program) {
        hands.NextFrame();
        const auto climber = Find(record.monsters, "ClimberMonster");
        if (!record.hero || record.hero->airborne || !climber)
            return;
        if (record.hero->x < 1400) {
            hands.Hold(HGEK_RIGHT);
            return;
        }
        hands.Release(HGEK_RIGHT);
        if (!fired && climber->state == 0 && climber->y == kBottomY) {
            hands.FireAt(program, record.hero->x + 35 + 300, record.hero->y + 40);
            fired = true;
        }
    };
    const int last = 1400;
    const PlayRun run = Play(ScenarioMap(80, 20).Solid(0, 79, kFloorRow, 19), last, options);

    const int bounced = FirstFrame(run, 0, last, [](const FrameRecord& frame) {
        return Find(frame.monsters, "ClimberMonster")->state == 2;
    });
    ASSERT_GT(bounced, 0) << "never hit";
    EXPECT_EQ(Plays(run.Frame(bounced), kSlimeHitSound), 1);
    // The climber's test sees the bullet where the frame before left it, just
    // over the box's left edge; the bullet then flies on from there.
    const ObjectRecord met = *Find(run.Frame(bounced - 1).shots, "Bullet");
    EXPECT_GT(met.x, Find(run.Frame(bounced - 2).shots, "Bullet")->x) << "flying right";
    EXPECT_GT(met.x + 1 + 8, kBoxLeft);
    EXPECT_LE(met.x + 1 + 8, kBoxLeft + 6);
    for (int frame = bounced; frame <= bounced + 100; ++frame) {
        const ObjectRecord bullet = *Find(run.Frame(frame).shots, "Bullet");
        ASSERT_EQ(bullet.state, 0) << "no impact, frame " << frame;
        ASSERT_LT(bullet.x, Find(run.Frame(frame - 1).shots, "Bullet")->x) << "frame " << frame;
        ASSERT_EQ(bullet.y, met.y) << "frame " << frame;
    }
    EXPECT_NEAR(Find(run.Frame(bounced + 100).shots, "Bullet")->x, met.x - 600, 12)
        << "at its own speed";
}

}  // namespace
