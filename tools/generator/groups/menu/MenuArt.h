// The main menu's pictures, drawn in three files: the items, pointer, bars
// and pistol (MenuPictures.cpp), the night scene behind them (NightScene.cpp)
// and the two credits pages (CreditsPages.cpp).
#pragma once

#include "tools/generator/groups/story/ToyPistol.h"
#include "tools/generator/kit/Geometry.h"
#include "tools/generator/kit/Sheet.h"

namespace menu {

// The background is drawn at screen (0, 128); the game draws the pistol at
// screen (220, 370) turned about its pivot, the pistol's bolt, by -0.25 to
// 0.1 radians. The pistol picture is the pistol in its own units.
inline constexpr kit::Point kBackgroundOrigin{0, 128};
inline constexpr kit::Point kPistolPivot = story::kPistolBolt;
inline constexpr kit::Point kPistolOnScreen{220, 370};
// Kobi's paw round the pistol's grip, a little in front of its middle and
// clear of the picture's left edge: the night scene ends his arm there.
inline constexpr kit::Point kPistolPaw = story::kPistolGrip + kit::Point{6, 1};
inline constexpr double kPistolPawRadius = 21;

void NightScene(const kit::Cell& cell);
void CreditsPage(const kit::Cell& cell);
void BonusPage(const kit::Cell& cell);

}  // namespace menu
