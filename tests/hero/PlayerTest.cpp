// The hero's own rules: construction, facing, hits, stagger, blinking and
// death.
#include <algorithm>

#include "assets/AssetManifest.h"
#include "hero/Projectile.h"
#include "hero/Weapon.h"
#include "platform/headless.h"
#include "platform/hgeanim.h"
#include "tests/hero/HeroTest.h"

namespace {

// Tests compare whole lists of played names with this one, so any extra sound in a hit fails them.
constexpr const char* kHurtSound = "Audio\\CartoonCrab_Hurt8.ogg";
constexpr const char* kGameOverSound = "Audio\\monster1_transform.ogg";
constexpr DWORD kRed = 0xFFFF0000;

class PlayerTest : public HeroTest {
  protected:
    // On the floor of the fixture map, standing still.
    void Settle() {
        // The hero starts 8 pixels above his standing height, and 40 frames are ample for that
        // fall. A failed assertion here ends only this helper, not the test that called it.
        LoadMap(FixtureMap());
        UpdateFrames(40);
        ASSERT_EQ(hero->y, FixtureMap::kStandingY);
        ASSERT_FALSE(hero->airborne);
    }

    // The engine time of the hit.
    float HitInTheNextFrame(int side, int attackerX) {
        // The clock is read inside the frame, right before the hit, so the returned time is the
        // one from which the hero's immunity is counted.
        float time = 0;
        Frames(1, [&](int) {
            time = engine->Timer_GetTime();
            hero->TakeHit(side, 3.0f, 1, attackerX);
        });
        return time;
    }

    // Reads the flip of every animation, not just the one being shown, since a change of state
    // must not turn the hero around.
    std::vector<bool> HorizontalFlips() const {
        std::vector<bool> flips;
        for (const hgeAnimation* animation : hero->animations) {
            bool flipX = false, flipY = false;
            animation->GetFlip(&flipX, &flipY);
            EXPECT_FALSE(flipY);
            flips.push_back(flipX);
        }
        return flips;
    }
};

TEST_F(PlayerTest, ANewHeroStandsAt220With5HealthFacingRight) {
    EXPECT_EQ(hero->x, 220);
    EXPECT_EQ(hero->y, 220);
    EXPECT_EQ(hero->health, 5);
    EXPECT_EQ(hero->state, Player::Standing);
    EXPECT_EQ(HorizontalFlips(), std::vector<bool>(6, false));
    // The box lies 10 pixels right of x and 20 below y, and is 45 wide and 71 high: 220 + 10 + 45
    // gives 275, and 220 + 20 + 71 gives 311.
    EXPECT_EQ(hero->Left(), 230);
    EXPECT_EQ(hero->Right(), 275);
    EXPECT_EQ(hero->Top(), 240);
    EXPECT_EQ(hero->Bottom(), 311);
    EXPECT_EQ(hero->animations[Player::Dying]->GetFrame(), 1);
    EXPECT_TRUE(hero->weapon->triggerHeld) << "the click that starts play fires nothing";
}

TEST_F(PlayerTest, WalkingLeftFlipsEveryAnimationAndWalkingRightTurnsThemBack) {
    Settle();
    struct Step {
        int key;  // 0: no arrow
        bool facingLeft;
    };
    // The steps without an arrow show that the hero keeps the side he last walked towards. They
    // build on the step before them, so the order matters.
    for (const Step& step :
         {Step{HGEK_LEFT, true}, Step{0, true}, Step{HGEK_RIGHT, false}, Step{0, false}}) {
        headless::SetKey(step.key, true);
        UpdateFrames(3);
        headless::SetKey(step.key, false);
        EXPECT_EQ(HorizontalFlips(), std::vector<bool>(6, step.facingLeft)) << "key " << step.key;
    }
}

// Sides 1 and 2 set only the sideways speed, while 3 and 4 also throw the hero down or up. For
// those two the direction comes from the attacker's x: 274 is left of the hero's right side at 275
// and sends him right, 275 sends him left. Sides 0 and 5 change neither speed.
TEST_F(PlayerTest, AHitKnocksTheHeroBackAwayFromTheSideHeTouched) {
    struct Case {
        int side;
        int attackerX;  // the hero's Right is 275
        double vx, vy;
    };
    const Case cases[] = {
        {1, 0, 300, 50},     {2, 0, -300, 50},     {3, 274, 300, 300}, {3, 275, -300, 300},
        {4, 274, 300, -300}, {4, 275, -300, -300}, {0, 0, 40, 50},     {5, 0, 40, 50},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("side " + std::to_string(c.side) + ", attacker at " +
                     std::to_string(c.attackerX));
        // A new hero for each case brings back 5 health and ends the immunity from the case
        // before. The odd speeds 40 and 50 make it visible which ones the hit leaves alone.
        RebuildHero();
        hero->vx = 40;
        hero->vy = 50;
        const float hitTime = HitInTheNextFrame(c.side, c.attackerX);
        EXPECT_EQ(hero->vx, c.vx);
        EXPECT_EQ(hero->vy, c.vy);
        EXPECT_EQ(hero->health, 4);
        EXPECT_EQ(hero->state, Player::Hit);
        EXPECT_TRUE(hero->staggered);
        EXPECT_TRUE(hero->airborne);
        EXPECT_TRUE(hero->immune);
        EXPECT_FLOAT_EQ(hero->immuneUntil, hitTime + 3.0f);
        EXPECT_EQ(SoundsPlayed(), std::vector<std::string>{kHurtSound});
    }
}

// The stagger lasts six steps of the 15 fps hit animation, 0.4 s, in which
// neither the arrows nor Up nor the fire button do anything; a button still
// held when it ends fires at once.
TEST_F(PlayerTest, AStaggeredHeroIgnoresTheKeysForSixStepsOfTheHitAnimation) {
    Settle();
    // A new hero starts with the trigger held. Clearing it leaves the stagger as the only thing
    // that keeps the button from firing.
    hero->weapon->triggerHeld = false;
    HitInTheNextFrame(1, 0);
    for (int key : {HGEK_LEFT, HGEK_UP, HGEK_LBUTTON})
        headless::SetKey(key, true);
    headless::SetMouse(600, 300);
    // Only updates after which the hero is still staggered are counted. At 100 frames a second the
    // 0.4 s are 40 updates, and the last of them clears the flag, which leaves 39.
    int staggeredUpdates = 0;
    Frames(45, [&](int) {
        hero->Update();
        if (!hero->staggered)
            return;
        ++staggeredUpdates;
        EXPECT_EQ(hero->vx, 300) << "still knocked back";
        EXPECT_EQ(hero->state, Player::Hit);
        EXPECT_TRUE(shots.empty());
    });
    EXPECT_EQ(staggeredUpdates, 39) << "cleared by the 40th update";
    EXPECT_EQ(shots.size(), 1u) << "fired as soon as the stagger ended";
    // Left has been down all along and takes over from the knock-back of 300 once the stagger is
    // over.
    EXPECT_EQ(hero->vx, -300);
    EXPECT_EQ(hero->animations[Player::Hit]->GetFrame(), 0);
}

TEST_F(PlayerTest, AnImmuneHeroIsHiddenForTheFirstHalfOfEveryFifthOfASecond) {
    // All three sheets are painted because the hit takes the hero through these states, and he
    // must be red in each for the pixel to tell shown from hidden. The pictures have to be written
    // before RebuildHero, which loads them.
    for (int sheet : {Sheet::HeroStanding, Sheet::HeroJumping, Sheet::HeroHit}) {
        const manifest::Sheet& picture = manifest::kCatalogue[size_t(sheet)];
        const manifest::TextureLayout layout = manifest::LayoutOf(picture);
        data.WritePicture(std::string(picture.name), layout.width, layout.height, kRed);
    }
    RebuildHero();
    Settle();
    std::vector<bool> shown;
    Frames(320, [&](int frame) {
        // Side 0 gives no knock-back, so the hero stays where the pixel is read.
        if (frame == 0)
            hero->TakeHit(0, 3.0f, 1, 0);
        hero->Update();
        RenderHero();
        // The middle of the hero's body on the screen.
        shown.push_back(headless::Pixel(250, 420) == kRed);
    });
    // Fifteen periods of 20 frames make up the 3 s of immunity. In the first, frames 1 to 8 must
    // be hidden and 11 to 18 shown; the frames next to each switch are left out, since float time
    // may put it one frame to either side.
    for (int period = 0; period < 15; ++period) {
        for (int k = 1; k <= 8; ++k) {
            EXPECT_FALSE(shown[size_t(20 * period + k)]) << "frame " << 20 * period + k;
            EXPECT_TRUE(shown[size_t(20 * period + 10 + k)]) << "frame " << 20 * period + 10 + k;
        }
    }
    // Immunity ends at about frame 300, and two frames of slack allow for rounding.
    for (int frame = 302; frame < 320; ++frame)
        EXPECT_TRUE(shown[size_t(frame)]) << "immunity over, frame " << frame;
}

TEST_F(PlayerTest, TheLastHeartLostPlaysTheDeathToItsEndAndThenReturns8Once) {
    Settle();
    hero->health = 1;
    // Both keys stay down through the death, so that the unchanged x at the end shows they are
    // ignored.
    headless::SetKey(HGEK_RIGHT, true);
    headless::SetKey(HGEK_UP, true);
    const double x = hero->x;
    std::vector<int> results;
    std::vector<std::string> gameOverSounds;
    int deathFrame = -1;
    Frames(200, [&](int frame) {
        if (frame == 0)
            hero->TakeHit(0, 3.0f, 1, 0);
        // Once the 8 has come the hero is no longer updated, so the dying animation can be checked
        // below as that update left it.
        if (deathFrame >= 0)
            return;
        results.push_back(hero->Update());
        for (const std::string& sound : SoundsPlayed()) {
            if (sound == kGameOverSound)
                gameOverSounds.push_back(sound);
        }
        EXPECT_EQ(hero->state, Player::Dying);
        if (results.back() == 8)
            deathFrame = frame;
    });
    ASSERT_GT(deathFrame, 0) << "the death never ended";
    // 26 steps of the 14 fps dying animation from its frame 1 back to 0.
    EXPECT_NEAR(deathFrame, 26 * 100 / 14, 2);
    EXPECT_EQ(std::count(results.begin(), results.end(), 8), 1);
    // Frames 0 to deathFrame - 1 each returned 3, so with the single 8 no other result can have
    // occurred.
    EXPECT_EQ(std::count(results.begin(), results.end(), 3), deathFrame);
    EXPECT_EQ(gameOverSounds.size(), 1u);
    EXPECT_EQ(hero->x, x) << "no movement while dying";
    EXPECT_EQ(hero->animations[Player::Dying]->GetFrame(), 26) << "held on its last frame";
}

}  // namespace
