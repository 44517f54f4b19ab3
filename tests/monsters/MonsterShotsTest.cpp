// The monsters' shots on their own: where a fireball bursts, and the poison
// puddle's life.
#include <gtest/gtest.h>

#include "monsters/FireballShot.h"
#include "monsters/PoisonShot.h"
#include "platform/hgeanim.h"
#include "tests/monsters/MonsterTest.h"

namespace {

class MonsterShotsTest : public MonsterTest {};

// A 20-column map; the fireball at y = 96 probes row 1.
TEST_F(MonsterShotsTest, AFireballBurstsAtTheFirstWallOrLimitAheadAndIsGone) {
    struct Case {
        const char* what;
        std::string wallRow;
        int startX;
        bool movingRight;
        int burstLeft;  // of the flight box
    };
    const Case cases[] = {
        {"left into the wall of column 3", "...#................", 400, false, 32 * 4 + 1},
        {"right into the wall of column 15", "...............#....", 100, true, 32 * 15 - 48 - 1},
        {"right to the level's end", "....................", 100, true, 20 * 32 - 10 - 48},
        {"left to the level's start", "....................", 300, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        FixtureLevel fixture;
        fixture.collision = {"....................", c.wallRow, "....................",
                             "...................."};
        ASSERT_TRUE(LoadFixture(fixture));
        auto* fireball = new FireballShot(&hero, c.startX, 96, c.movingRight);
        shots = {fireball};
        bool flipX, flipY;
        fireball->animations[FireballShot::Flying]->GetFlip(&flipX, &flipY);
        EXPECT_EQ(flipX, !c.movingRight);
        fireball->animations[FireballShot::Bursting]->GetFlip(&flipX, &flipY);
        EXPECT_EQ(flipX, c.movingRight);

        int burstLeft = -1;
        RunUntil(200, [&] {
            UpdateShots();
            return fireball->state == FireballShot::Bursting;
        });
        ASSERT_EQ(fireball->state, FireballShot::Bursting);
        EXPECT_EQ(fireball->y, 96);
        burstLeft = int(fireball->x) + fireball->boxes[FireballShot::Flying].left;
        EXPECT_EQ(burstLeft, c.burstLeft);

        // Its last frame comes 4 steps in, at 20 fps.
        const int burstFrames = RunUntil(100, [&] {
            UpdateShots();
            return shots.empty();
        });
        EXPECT_TRUE(shots.empty());
        EXPECT_NEAR(burstFrames, 20, 1);
    }
}

TEST_F(MonsterShotsTest, APuddleGrowsLiesFadesAndIsGone) {
    ASSERT_TRUE(LoadFixture(FixtureLevel{}));
    auto* puddle = new PoisonShot(&hero, 100, 200);
    shots = {puddle};
    std::vector<std::pair<int, float>> changes;
    int state = PoisonShot::Growing;
    RunUntil(700, [&] {
        UpdateShots();
        const int now = shots.empty() ? PoisonShot::Finished : puddle->state;
        if (now != state)
            changes.emplace_back(now, engine->Timer_GetTime());
        state = now;
        return shots.empty();
    });
    ASSERT_EQ(changes.size(), 3u);
    EXPECT_EQ(changes[0].first, PoisonShot::Lying);
    // Each phase ends on its animation's last frame, 7 steps in; each change
    // waits for a whole frame.
    EXPECT_NEAR(changes[0].second, 7 / 8.0, 0.02);  // at 8 fps
    EXPECT_EQ(changes[1].first, PoisonShot::Fading);
    EXPECT_NEAR(changes[1].second, 7 / 8.0 + 2.5, 0.02);
    EXPECT_EQ(changes[2].first, PoisonShot::Finished);
    EXPECT_NEAR(changes[2].second, 7 / 8.0 + 2.5 + 7 / 4.0, 0.02);  // at 4 fps
}

// The hero's touch puts a shot in its impact state, 1: for a growing puddle
// that skips the rest of its growth and its lying time.
TEST_F(MonsterShotsTest, ATouchWhileGrowingMakesThePuddleFadeAtOnce) {
    ASSERT_TRUE(LoadFixture(FixtureLevel{}));
    auto* puddle = new PoisonShot(&hero, 100, 200);
    shots = {puddle};
    RunUntil(50, [&] {
        UpdateShots();
        return false;
    });
    ASSERT_EQ(puddle->state, PoisonShot::Growing);
    puddle->state = puddle->impactState;
    RunUntil(1, [&] {
        UpdateShots();
        return true;
    });
    EXPECT_EQ(puddle->state, PoisonShot::Fading);
}

}  // namespace
