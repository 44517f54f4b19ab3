/*
 * Moves a simulated hero through a level's solid tiles one hundredth of a second at a time and
 * tells how the step ended. Step goes sideways first, then up or down, and both moves probe for a
 * solid tile where the leading edge would end up. What lasts between steps, such as speed and the
 * airborne flag, is in the HeroBody passed in, so the HeroMotion itself does not change.
 */
#include "tools/levels/check/HeroMotion.h"

#include "world/Level.h"
#include "world/Tile.h"

namespace {
// Speeds are in pixels per second, so a step walks 3 pixels, starts a jump with 6 and falls at
// most 5; gravity adds 20 to the speed each step.
constexpr double kWalk = 300;
constexpr double kJump = -600;
constexpr double kGravity = 2000;
constexpr double kFastestFall = 500;
constexpr int kGroundProbe = 4;
constexpr int kRightExitMargin = 10;
constexpr int kBelowWorld = 128;
// The engine hands the game its time step as a float.
const double kStep = double(float(1.0 / 100));

// Whole pixels, truncated toward zero, as the game truncates them: it allows
// for the float step's noise, so that a 3-pixel step of 2.9999999 counts as 3.
constexpr double kStepNoise = 1e-6;
int ToPixel(double position) {
    return int(position + (position < 0 ? -kStepNoise : kStepNoise));
}
}  // namespace

Motion HeroMotion::Step(HeroBody& hero, int direction, bool jump) const {
    if (jump && !hero.airborne) {
        hero.vy = kJump;
        hero.airborne = true;
    }
    hero.vx = kWalk * direction;

    MoveAcross(hero, kStep);
    if (hero.Left() < 0) {
        hero.SetLeft(0);
        hero.vx = 0;
    }
    if (hero.Right() > level.width * kTileSize - kRightExitMargin)
        return Motion::RightEnd;
    const bool landed = MoveUpOrDown(hero, kStep);
    // Gravity acts after the move, so a jump's first step rises the full 6 pixels. That is more
    // than the ground probe's 4, so the probe below does not end the jump at once.
    hero.vy += kGravity * kStep;
    if (hero.vy >= kFastestFall)
        hero.vy = kFastestFall;
    if (hero.Top() < 0) {
        hero.SetTop(0);
        hero.vy = 0;
    }
    // The fall has just marked him airborne, even when he barely moved; ground within 4 pixels
    // clears that, so he can jump on the next step.
    int row = 0;
    if (SolidInRow(hero.Left(), hero.Bottom() + kGroundProbe, row))
        hero.airborne = false;
    if (hero.Bottom() > level.height * kTileSize + kBelowWorld)
        return Motion::FellOut;
    return landed ? Motion::Landed : Motion::Moving;
}

// Only the end of the step is tested, which works while a step is shorter than a tile. On a hit
// the hero is set beside the tile instead of moving the full distance.
void HeroMotion::MoveAcross(HeroBody& hero, double dt) const {
    if (hero.vx == 0)
        return;
    int column = 0;
    if (hero.vx > 0) {
        const int probe = ToPixel(hero.Right() + dt * hero.vx);
        if (SolidInColumn(probe, hero.Top(), column))
            hero.SetLeft(kTileSize * column - HeroBody::kBoxWidth - 1);
        else
            hero.SetLeft(ToPixel(hero.Left() + dt * hero.vx));
        return;
    }
    const int probe = ToPixel(hero.Left() + dt * hero.vx);
    if (SolidInColumn(probe, hero.Top(), column))
        hero.SetLeft(kTileSize * (column + 1) + 1);
    else
        hero.SetLeft(ToPixel(hero.Left() + dt * hero.vx));
}

bool HeroMotion::MoveUpOrDown(HeroBody& hero, double dt) const {
    int row = 0;
    if (hero.vy < 0) {
        const int probe = ToPixel(hero.Top() + dt * hero.vy);
        if (SolidInRow(hero.Left(), probe, row)) {
            hero.vy = 0;
            hero.SetTop(kTileSize * (row + 1) + 1);
        } else {
            hero.SetTop(ToPixel(hero.Top() + dt * hero.vy));
        }
        return false;
    }
    const int probe = ToPixel(hero.Bottom() + dt * hero.vy);
    if (SolidInRow(hero.Left(), probe, row)) {
        hero.SetTop(kTileSize * row - HeroBody::kBoxHeight - 1);
        // Starting from 1, gravity takes the speed through 21, 41, 61 and 81 to 101 before a step
        // covers a whole pixel again.
        hero.vy = 1;
        hero.airborne = false;
        return true;
    }
    hero.SetTop(ToPixel(hero.Top() + dt * hero.vy));
    hero.airborne = true;
    return false;
}

// Tests the tiles across the box's width, both ends included. The row is set even when nothing is
// solid; on a hit the caller uses it to find the edge to stop at.
bool HeroMotion::SolidInRow(int left, int probeY, int& row) const {
    row = probeY / kTileSize;
    int column = (left - left % kTileSize) / kTileSize;
    for (int start = left - left % kTileSize; start <= left + HeroBody::kBoxWidth;
         start += kTileSize) {
        if (level.IsSolid(column, row))
            return true;
        ++column;
    }
    return false;
}

bool HeroMotion::SolidInColumn(int probeX, int top, int& column) const {
    column = probeX / kTileSize;
    int row = (top - top % kTileSize) / kTileSize;
    for (int start = top - top % kTileSize; start <= top + HeroBody::kBoxHeight;
         start += kTileSize) {
        if (level.IsSolid(column, row))
            return true;
        ++row;
    }
    return false;
}
