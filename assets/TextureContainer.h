// The animation catalogue: the sprite sheets of the hero, his gun and shots and
// the monsters, always at the same indices.
#pragma once

#include <vector>

#include "assets/AnimationSheet.h"

// Catalogue indices by name.
namespace Sheet {
enum : int {
    HeroStanding = 0,
    HeroRunning = 1,
    HeroJumpUp = 2,
    HeroJumping = 3,
    PistolHand = 4,
    AimCross = 5,
    HeroShot = 6,
    AcdcWaiting = 7,
    AcdcGallop = 8,
    AcdcHit = 9,
    AcdcSleep = 10,
    AcdcBlink = 11,
    AcdcRise = 12,
    HeroHit = 13,
    PoisonGrow = 14,
    PoisonLying = 15,
    PoisonGone = 16,
    PojssonWaiting = 17,
    PojssonMoving = 18,
    PojssonFlat = 19,
    PojssonCollapse = 20,
    H2oWaiting = 21,
    H2oMoving = 22,
    H2oDying = 23,
    H2oDeadFall = 24,
    H2oAttack = 25,
    H2oAttackFall = 26,
    H2oSplash = 27,
    Fireball = 28,
    TerrenceStanding = 29,
    TerrenceGlanceLeft = 30,
    TerrenceGlanceRight = 31,
    TerrenceBreath = 32,
    TerrenceHit = 33,
    TerrenceBonfire = 34,
    MuzzleFlash = 35,
    ShotPuff = 36,
    FireballBurst = 37,
    TerrenceGoingOut = 38,
    BounceMoving = 39,
    BounceFlat = 40,
    BounceCollapse = 41,
    BounceBounce = 42,
    BounceWaiting = 43,
    BounceTransform = 44,
    ClimberFlinch = 45,
    ClimberWaiting = 46,
    ClimberWalking = 47,
    TowerDead = 48,
    TowerFalling = 49,
    TowerRising = 50,
    TowerStanding = 51,
    TowerWalking = 52,
    HeroDying = 53,
    HeartPulse = 54,
    TowerShaking = 55,
};
}  // namespace Sheet

struct TextureContainer {
    // Loads all 56 sheets and replaces the whole contents with them. It does
    // not free the textures held before.
    void Load();
    // No bounds test: valid indices are 0 to 55.
    AnimationSheet& Get(int index) { return vTextures[static_cast<size_t>(index)]; }
    void FreeTextures();

    std::vector<AnimationSheet> vTextures;
};
