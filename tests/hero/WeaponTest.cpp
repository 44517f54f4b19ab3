// The hand gun: aiming about the pivot, the trigger latch, the flash, and the
// bullet it fires.
#include <cmath>
#include <numbers>

#include "hero/Projectile.h"
#include "hero/Weapon.h"
#include "platform/headless.h"
#include "platform/hgeanim.h"
#include "tests/hero/HeroTest.h"

namespace {

constexpr double kPi = std::numbers::pi;
constexpr const char* kShotSound = "Audio\\fire_weapon2.wav";

class WeaponTest : public HeroTest {
  protected:
    // The hero standing on the floor with the camera at rest: his pivot is
    // at screen (255, 396).
    WeaponTest() {
        LoadMap(FixtureMap());
        // Forty frames let him drop to the floor and the camera come to rest. Reading the sounds
        // afterwards empties the list, so a test sees only those it causes itself.
        UpdateFrames(40);
        SoundsPlayed();
    }

    // Weapon::Update for as many frames with the pointer where given.
    void AimFrames(int count, float mouseX, float mouseY, bool buttonHeld) {
        // Only the gun is updated here, so the pivot stays put and a bullet stays where it was
        // fired. Pointer and button hold for the whole call: a fresh press takes one call with the
        // button up, then one with it down.
        headless::SetMouse(mouseX, mouseY);
        headless::SetKey(HGEK_LBUTTON, buttonHeld);
        Frames(count, [&](int) { weapon().Update(); });
    }

    Weapon& weapon() { return *hero->weapon; }
    bool GunFlippedVertically() {
        bool flipX = true, flipY = false;
        weapon().animations[0]->GetFlip(&flipX, &flipY);
        EXPECT_FALSE(flipX);
        return flipY;
    }
};

TEST_F(WeaponTest, TheGunTurnsAboutThePivotToPointAtThePointer) {
    struct Case {
        const char* where;
        float mouseX, mouseY;
        double angle;
        int gunX, gunY;
        bool flipped;
    };
    // The gun point lies 30 pixels from the pivot, cut to whole pixels: above left, 255 - 21.2
    // gives 233 and 396 - 21.2 gives 374. Angles grow upwards and on the left run below -pi / 2,
    // so above left is -5 pi / 4, not 3 pi / 4; those are the flipped cases.
    const Case cases[] = {
        {"right", 355, 396, 0, 285, 396, false},
        {"left", 155, 396, -kPi, 225, 396, true},
        {"above", 255, 296, kPi / 2, 255, 366, false},
        {"below", 255, 496, -kPi / 2, 255, 426, false},
        {"above left", 155, 296, -5 * kPi / 4, 233, 374, true},
        {"below right", 355, 496, -kPi / 4, 276, 417, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.where);
        AimFrames(1, c.mouseX, c.mouseY, false);
        EXPECT_NEAR(weapon().angle, c.angle, 1e-9);
        EXPECT_EQ(weapon().gunX, c.gunX);
        EXPECT_EQ(weapon().gunY, c.gunY);
        EXPECT_EQ(GunFlippedVertically(), c.flipped);
    }
}

TEST_F(WeaponTest, WithThePointerOnThePivotTheGunKeepsItsAimAndFiresNothing) {
    AimFrames(1, 355, 396, false);
    // The press begins with no line to aim along and must not use up the latch, or the same hold
    // could not fire below.
    AimFrames(5, 255, 396, true);
    EXPECT_NEAR(weapon().angle, 0, 1e-9);
    EXPECT_EQ(weapon().gunX, 285);
    EXPECT_EQ(weapon().gunY, 396);
    EXPECT_TRUE(shots.empty());
    AimFrames(1, 355, 396, true);
    EXPECT_EQ(shots.size(), 1u) << "the held button fires once there is a line to aim along";
}

TEST_F(WeaponTest, EachPressFiresOneBulletWithItsSoundAndFlash) {
    RebuildHero();
    hero->y = FixtureMap::kStandingY;
    AimFrames(10, 355, 396, true);
    EXPECT_TRUE(shots.empty()) << "the button held since the click on start";
    AimFrames(1, 355, 396, false);
    AimFrames(1, 355, 396, true);
    ASSERT_EQ(shots.size(), 1u);
    EXPECT_EQ(SoundsPlayed(), std::vector<std::string>{kShotSound});
    const hgeAnimation& flash = *weapon().animations[1];
    EXPECT_TRUE(flash.IsPlaying());
    // With the firing frame these make 14 updates; the 15th, in the next call, ends the flash and
    // puts it back on frame 0.
    AimFrames(13, 355, 396, true);
    EXPECT_TRUE(flash.IsPlaying()) << "frame " << flash.GetFrame();
    AimFrames(1, 355, 396, true);
    EXPECT_FALSE(flash.IsPlaying()) << "its four frames at 20 per second shown";
    EXPECT_EQ(flash.GetFrame(), 0);
    EXPECT_EQ(shots.size(), 1u) << "held all along";
    EXPECT_TRUE(SoundsPlayed().empty());
    AimFrames(1, 355, 396, false);
    AimFrames(1, 355, 396, true);
    EXPECT_EQ(shots.size(), 2u);
}

// Hero at (1000, 600) in a map of 100 x 40 cells: the camera stands at
// (488, 344) and the pivot at screen (547, 424).
TEST_F(WeaponTest, TheBulletLeavesTheGunPointInTheWorldAlongTheAim) {
    FixtureLevel large;
    large.width = 100;
    large.height = 40;
    level.Clear();
    LoadMap(large);
    hero->x = 1000;
    hero->y = 600;
    weapon().triggerHeld = false;
    AimFrames(1, 647, 524, true);
    ASSERT_EQ(shots.size(), 1u);
    const Projectile& bullet = *shots[0];
    EXPECT_STREQ(bullet.KindName(), "Bullet");
    EXPECT_EQ(weapon().gunX, 568);
    EXPECT_EQ(weapon().gunY, 445);
    EXPECT_EQ(bullet.startX, 568 + 488);
    EXPECT_EQ(bullet.startY, 445 - 128 + 344);
    // No bullet is updated in AimFrames, so it has not yet left its start point.
    EXPECT_EQ(bullet.x, bullet.startX);
    EXPECT_EQ(bullet.y, bullet.startY);
    // The direction is plainly pointer minus pivot, 647 - 547 and 524 - 424, not scaled to length
    // 1. The angle is negative because the aim is downwards.
    EXPECT_NEAR(bullet.dirX, 100, 1e-9);
    EXPECT_NEAR(bullet.dirY, 100, 1e-9);
    EXPECT_NEAR(bullet.angle, -kPi / 4, 1e-9);
}

}  // namespace
