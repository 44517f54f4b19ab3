// Where the game puts each catalogue sheet: the hot spot of its animation and
// the collision box of the state that shows it, as the hero, shot and monster
// tables give them (box offsets are from the hot spot). The pictures are
// drawn so that the body fills this box; the contact sheets outline it and
// the asset tests check it.
#pragma once

#include <array>

#include "assets/AssetManifest.h"
#include "tools/generator/kit/Geometry.h"

namespace kit {

struct Placement {
    int hotX = 0;
    int hotY = 0;
    int left = 0;
    int top = 0;
    int width = 0;  // 0: the sheet's state has no collision box
    int height = 0;

    constexpr bool HasBox() const { return width > 0 && height > 0; }
    // The box in the frame's own pixels.
    constexpr Rect FrameBox() const {
        return {double(hotX + left), double(hotY + top), double(width), double(height)};
    }
};

namespace placement {
inline constexpr Placement kHero{33, 0, 10, 20, 45, 71};
inline constexpr Placement kHeroDying{33, 0, 1, 1, 1, 1};
inline constexpr Placement kGun{21, 16};
inline constexpr Placement kAim{16, 16};  // the game centres the cross on the pointer
inline constexpr Placement kBullet{5, 5, 1, 1, 8, 8};
inline constexpr Placement kMuzzleFlash{16, 32};
inline constexpr Placement kPuff{16, 32};
inline constexpr Placement kBeastStanding{0, 87, 36, -68, 56, 69};
inline constexpr Placement kBeastDown{0, 87, 34, -46, 54, 47};
inline constexpr Placement kTowerStanding{0, 256, 102, -117, 38, 115};
inline constexpr Placement kTowerDown{0, 256, 81, -40, 90, 40};
inline constexpr Placement kPoisonSlime{0, 64, 11, -23, 40, 21};
inline constexpr Placement kPoisonSlimeFlat{0, 64, 11, -17, 40, 15};
inline constexpr Placement kPuddle{0, 16, 1, -12, 62, 23};
inline constexpr Placement kBounceSlime{0, 128, 43, -23, 40, 21};
inline constexpr Placement kBounceSlimeFlat{0, 128, 43, -17, 40, 15};
inline constexpr Placement kWater{0, 42, 12, -40, 38, 25};
inline constexpr Placement kWaterSplash{0, 42, 12, -40, 30, 25};
inline constexpr Placement kFire{0, 128, 52, -64, 25, 61};
inline constexpr Placement kBonfire{0, 128, 40, -96, 50, 96};
inline constexpr Placement kFireball{0, 32, 4, -31, 48, 19};
inline constexpr Placement kFireballBurst{0, 57};
inline constexpr Placement kClimber{0, 128, 101, -90, 30, 60};
inline constexpr Placement kHeartPickup{0, 0, 0, -32, 32, 32};
}  // namespace placement

// By catalogue index, one for every sheet.
inline constexpr auto kPlacements = std::to_array<Placement>({
    placement::kHero,             // 0 standing
    placement::kHero,             // 1 running
    placement::kHero,             // 2 taking off
    placement::kHero,             // 3 in the air
    placement::kGun,              // 4 hand gun
    placement::kAim,              // 5 aiming cross
    placement::kBullet,           // 6 the hero's shot in flight
    placement::kBeastStanding,    // 7 beast waiting
    placement::kBeastStanding,    // 8 beast galloping
    placement::kBeastDown,        // 9 beast knocked down
    placement::kBeastDown,        // 10 beast asleep
    placement::kBeastDown,        // 11 beast waking
    placement::kBeastDown,        // 12 beast getting up
    placement::kHero,             // 13 hero hit
    placement::kPuddle,           // 14 puddle growing
    placement::kPuddle,           // 15 puddle lying
    placement::kPuddle,           // 16 puddle fading
    placement::kPoisonSlime,      // 17 poison slime waiting
    placement::kPoisonSlime,      // 18 poison slime moving
    placement::kPoisonSlimeFlat,  // 19 poison slime lying flat
    placement::kPoisonSlime,      // 20 poison slime collapsing (and, reversed, getting up)
    placement::kWater,            // 21 water monster waiting
    placement::kWater,            // 22 water monster moving
    placement::kWater,            // 23 water monster dying
    placement::kWater,            // 24 water monster falling dead
    placement::kWater,            // 25 water monster attacking
    placement::kWater,            // 26 water monster dropping
    placement::kWaterSplash,      // 27 water monster splash
    placement::kFireball,         // 28 fireball flying
    placement::kFire,             // 29 fire monster standing
    placement::kFire,             // 30 fire monster glancing left
    placement::kFire,             // 31 fire monster glancing right
    placement::kFire,             // 32 fire monster breathing fire
    placement::kFire,             // 33 fire monster exploding
    placement::kBonfire,          // 34 bonfire
    placement::kMuzzleFlash,      // 35 muzzle flash
    placement::kPuff,             // 36 impact puff
    placement::kFireballBurst,    // 37 fireball bursting
    placement::kBonfire,          // 38 fire going out
    placement::kBounceSlime,      // 39 bounce slime moving
    placement::kBounceSlimeFlat,  // 40 bounce slime lying flat
    placement::kBounceSlime,      // 41 bounce slime collapsing (and getting up)
    placement::kBounceSlimeFlat,  // 42 bounce slime throwing the hero
    placement::kBounceSlime,      // 43 bounce slime waiting
    placement::kBounceSlimeFlat,  // 44 bounce slime transforming
    placement::kClimber,          // 45 climber flinching
    placement::kClimber,          // 46 climber waiting
    placement::kClimber,          // 47 climber climbing
    placement::kTowerDown,        // 48 tower lying
    placement::kTowerDown,        // 49 tower falling
    placement::kTowerDown,        // 50 tower rising
    placement::kTowerStanding,    // 51 tower standing
    placement::kTowerStanding,    // 52 tower walking
    placement::kHeroDying,        // 53 hero dying
    placement::kHeartPickup,      // 54 heart pickup
    placement::kTowerDown,        // 55 tower shaking awake
});
static_assert(kPlacements.size() == manifest::kCatalogue.size(),
              "a sheet of the catalogue has no placement");

}  // namespace kit
