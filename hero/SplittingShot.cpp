/*
 * Turns a stop into a burst: OnStopped chooses the orientation from what stopped the shot, and
 * Burst adds the fragments before it starts the impact.
 */
#include "hero/SplittingShot.h"

#include <numbers>

#include "hero/Fragment.h"
#include "hero/Player.h"

namespace {
constexpr double kOffset = 6;
constexpr double kLine = 10;
}  // namespace

SplittingShot::SplittingShot(Player* hero, double fromX, double fromY, double targetX,
                             double targetY, double gunAngle)
    : HeroShot(hero, fromX, fromY, AimedAt(*hero, targetX, targetY), gunAngle, 2) {}

void SplittingShot::Burst(bool vertical, bool stoppedOnRight) {
    double fromX = x, fromY = y - kOffset;
    ShotDirection first{kLine, 0}, second{-kLine, 0};
    if (vertical) {
        // The start is moved back into the level: a shot stopped on the right at x 500 bursts from
        // 494, one on the left from 506.
        fromX = stoppedOnRight ? x - kOffset : x + kOffset;
        fromY = y;
        first = {0, kLine};
        second = {0, -kLine};
    }
    // Appending may reallocate the list, so iterators into it do not survive a burst.
    player->shots->push_back(new Fragment(player, fromX, fromY, first.x, first.y, 0));
    player->shots->push_back(
        new Fragment(player, fromX, fromY, second.x, second.y, std::numbers::pi));
    StartImpact();
}

void SplittingShot::OnStopped(Check check) {
    switch (check) {
        case Check::WallOnLeft:
            Burst(false, false);
            break;
        case Check::LeftLimit:
            Burst(true, false);
            break;
        case Check::RightLimit:
            Burst(true, true);
            break;
        // These stops add no fragments and start no impact here.
        case Check::WallOnRight:
        case Check::Ceiling:
        case Check::Floor:
        case Check::TopLimit:
        case Check::BottomLimit:
            break;
    }
}
