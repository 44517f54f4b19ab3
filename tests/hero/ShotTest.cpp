// The hero's shot kinds on their own: where they stop, how they are drawn
// when fired to the left, what sets them apart, and the splitting shot's
// burst.
#include <memory>
#include <numbers>

#include "hero/Bullet.h"
#include "hero/Fragment.h"
#include "hero/HeavyBullet.h"
#include "hero/SplittingShot.h"
#include "platform/hgeanim.h"
#include "tests/hero/HeroTest.h"

namespace {

constexpr double kPi = std::numbers::pi;
constexpr int kLeftWall = 2;

// The edges of a shot's flight box (offsets 1, 1, size 8 x 8) at its position.
struct FlightBox {
    int left, top, right, bottom;
    explicit FlightBox(const Projectile& shot)
        : left(int(shot.x + 1)), top(int(shot.y + 1)), right(left + 8), bottom(top + 8) {}
};

class ShotTest : public HeroTest {
  protected:
    // A wall in column 2 and a gap in the floor under columns 20 to 22.
    ShotTest() { LoadMap(FixtureMap().Solid(kLeftWall, 0, 9).Gap(20, 22)); }

    // A shot of the kind from the start point along the direction, aimed the
    // way the gun aims: at a target seen from the hero's pivot.
    template <typename Kind>
    Kind* Fire(double startX, double startY, double dx, double dy, double angle = 0) {
        auto* shot =
            new Kind(hero.get(), startX, startY, hero->x + 35 + dx, hero->y + 168 + dy, angle);
        shots.push_back(shot);
        return shot;
    }

    // The game's walk over the shot list, for as many frames.
    void FlyFrames(int count) {
        Frames(count, [&](int) {
            for (size_t i = 0; i < shots.size();) {
                if (shots[i]->Update())
                    ++i;
                else
                    shots.erase(shots.begin() + std::ptrdiff_t(i));
            }
        });
    }

    // Flies the only shot until its impact, then the box it stopped with.
    FlightBox FlyToImpact() {
        for (int frame = 0; frame < 300 && shots.at(0)->state == 0; ++frame)
            FlyFrames(1);
        EXPECT_EQ(shots.at(0)->state, 1) << "never stopped";
        return FlightBox(*shots.at(0));
    }
};

TEST_F(ShotTest, ABulletStopsOnThePixelBeforeWhatItMeets) {
    const int levelRight = 32 * FixtureMap::kColumns, levelBottom = 32 * FixtureMap::kRows;
    struct Case {
        const char* what;
        double startX, startY, dx, dy;
        int FlightBox::*edge;
        int value;
    };
    const Case cases[] = {
        {"a wall on the left", 200, 200, -1, 0, &FlightBox::left, 32 * (kLeftWall + 1) + 1},
        {"a floor below", 200, 200, 0, 1, &FlightBox::bottom, 32 * FixtureMap::kFloorRow - 1},
        {"the top of the level", 200, 200, 0, -1, &FlightBox::top, 0},
        {"the left end of the level", 40, 200, -1, 0, &FlightBox::left, 0},
        {"the right end of the level", 800, 200, 1, 0, &FlightBox::right, levelRight - 10},
        {"far below the grid", 680, 200, 0, 1, &FlightBox::bottom, levelBottom + 128},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Fire<Bullet>(c.startX, c.startY, c.dx, c.dy);
        const FlightBox stopped = FlyToImpact();
        EXPECT_EQ(stopped.*c.edge, c.value);
        EXPECT_EQ(shots[0]->vx, 0);
        EXPECT_EQ(shots[0]->vy, 0);
        FlyFrames(10);
        EXPECT_TRUE(shots.empty()) << "gone after its puff";
    }
}

TEST_F(ShotTest, AShotFiredIntoTheLeftHalfIsDrawnUpsideDown) {
    struct Case {
        double angle;
        bool flipped;
    };
    for (const Case& c : {Case{0, false}, Case{-kPi, true}, Case{kPi / 2, false},
                          Case{-kPi / 2, false}, Case{-3 * kPi / 4, true}, Case{kPi, false}}) {
        const std::unique_ptr<Bullet> bullet(new Bullet(hero.get(), 0, 0, 1, 1, c.angle));
        bool flipX = true, flipY = false;
        bullet->animations[0]->GetFlip(&flipX, &flipY);
        EXPECT_FALSE(flipX);
        EXPECT_EQ(flipY, c.flipped) << "angle " << c.angle;
    }
}

TEST_F(ShotTest, TheKindsDifferInDamageAndInWhetherTheyCanBeHalted) {
    struct Case {
        Projectile* shot;
        const char* name;
        int damage;
        bool halts;
    };
    const Case cases[] = {
        {Fire<Bullet>(200, 200, 1, 0), "Bullet", 1, true},
        {Fire<SplittingShot>(200, 200, 1, 0), "SplittingShot", 2, false},
        {Fire<HeavyBullet>(200, 200, 1, 0), "HeavyBullet", 2, false},
        {Fire<Fragment>(200, 200, 1, 0), "Fragment", 2, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_STREQ(c.shot->KindName(), c.name);
        EXPECT_EQ(c.shot->damage, c.damage);
        EXPECT_TRUE(c.shot->hurtsMonsters);
        EXPECT_FALSE(c.shot->hurtsHero);
        EXPECT_FALSE(c.shot->drawInFront);
        c.shot->Halt();
        EXPECT_EQ(c.shot->state, c.halts ? 1 : 0);
        c.shot->HitHero();
        EXPECT_EQ(c.shot->state, 1);
    }
}

TEST_F(ShotTest, AFragmentFliesTheLineItIsGivenNotTheAim) {
    Fragment* fragment = new Fragment(hero.get(), 300, 200, 0, -10, kPi);
    shots.push_back(fragment);
    EXPECT_EQ(fragment->dirX, 0);
    EXPECT_EQ(fragment->dirY, -10);
    FlyFrames(10);
    EXPECT_NEAR(fragment->x, 300, 1e-9);
    EXPECT_NEAR(fragment->y, 200 - 60, 1e-3);
}

// A splitting shot bursts at a wall on its left and at both side limits of
// the level; anything else ends it like a bullet.
TEST_F(ShotTest, ASplittingShotBurstsIntoTwoFragmentsAtTheSides) {
    struct Fragments {
        double x, y;                              // where both start
        double firstX, firstY, secondX, secondY;  // their lines
    };
    struct Case {
        const char* what;
        double startX, startY, dx, dy;
        bool bursts;
        Fragments fragments;
    };
    const int levelRight = 32 * FixtureMap::kColumns;
    // The shot stops with its position 1 px left of its flight box.
    const double wallStop = 32 * (kLeftWall + 1) + 1 - 1;
    const double rightStop = levelRight - 10 - 8 - 1;
    const Case cases[] = {
        {"a wall on the left", 200, 200, -1, 0, true, {wallStop, 194, 10, 0, -10, 0}},
        {"the left end", 40, 200, -1, 0, true, {-1 + 6, 200, 0, 10, 0, -10}},
        {"the right end", 1200, 200, 1, 0, true, {rightStop - 6, 200, 0, 10, 0, -10}},
        {"a floor below", 200, 200, 0, 1, false, {}},
        {"the top", 200, 200, 0, -1, false, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Fire<SplittingShot>(c.startX, c.startY, c.dx, c.dy);
        FlyToImpact();
        if (!c.bursts) {
            EXPECT_EQ(shots.size(), 1u);
        } else {
            ASSERT_EQ(shots.size(), 3u);
            const Fragments& f = c.fragments;
            const double lines[2][2] = {{f.firstX, f.firstY}, {f.secondX, f.secondY}};
            for (int i = 0; i < 2; ++i) {
                const Projectile& fragment = *shots[size_t(1 + i)];
                EXPECT_STREQ(fragment.KindName(), "Fragment");
                EXPECT_EQ(fragment.startX, f.x);
                EXPECT_EQ(fragment.startY, f.y);
                EXPECT_EQ(fragment.dirX, lines[i][0]);
                EXPECT_EQ(fragment.dirY, lines[i][1]);
                EXPECT_EQ(fragment.angle, i == 0 ? 0 : kPi);
            }
        }
        FlyFrames(300);
        EXPECT_TRUE(shots.empty()) << "every piece ends somewhere";
    }
}

TEST_F(ShotTest, TheFragmentSentBackIntoTheWallEndsThereAtOnce) {
    Fire<SplittingShot>(200, 200, -1, 0);
    FlyToImpact();
    ASSERT_EQ(shots.size(), 3u);
    EXPECT_EQ(shots[2]->state, 1) << "stopped in the frame of the burst";
    EXPECT_EQ(FlightBox(*shots[2]).left, 32 * (kLeftWall + 1) + 1);
    EXPECT_EQ(shots[1]->state, 0) << "the other flies on";
}

}  // namespace
