/*
 * Searches the map depth first for the places the hero can stand. Search lets him fall from his
 * start, and Reach puts a landing on the pending stack; Explore then plays walks and jumps from
 * each place taken off it, which bring Reach new ones. Track looks at the hero after every step,
 * marks the targets he touches and ends the way at the goal. The answers are read after Search,
 * which sizes the tables behind them.
 */
#include "tools/levels/check/HeroReach.h"

#include "world/Level.h"
#include "world/Tile.h"

namespace {

// Longer than any fall through a map of the size the placements need.
constexpr int kLongestFlight = 1200;
// Contact with a box is found from the move the hero is about to make, up to
// 3 pixels across and 6 up or down in a frame.
constexpr int kReachAcross = 3;
// At 1/100 s a step, walking at 300 px/s makes 3 pixels and the jump's 600 px/s makes 6, more than
// the 5 of the fastest fall.
constexpr int kReachUpDown = 6;

bool Meets(const HeroBody& hero, const Area& area) {
    return hero.Left() - kReachAcross < area.right && hero.Right() + kReachAcross > area.left &&
           hero.Top() - kReachUpDown < area.bottom && hero.Bottom() + kReachUpDown > area.top;
}

}  // namespace

HeroReach::HeroReach(const Level& map) : level(map), motion(map) {}

void HeroReach::Search(const std::vector<Area>& searchTargets) {
    targets = searchTargets;
    touched.assign(targets.size(), false);
    const size_t lefts = size_t(level.width) * kTileSize + 1;
    visited.assign(lefts * size_t(level.height + 1), false);
    standable.assign(size_t(level.width) * size_t(level.height), false);

    // He starts in the air and drops to the floor below.
    Fly(HeroBody{}, 0, false);
    // The first fall pushes one stand at most, so an empty stack means it ended without a landing
    // inside the map.
    startsOnFloor = !pending.empty();
    while (!pending.empty()) {
        const Stand stand = pending.back();
        pending.pop_back();
        Explore(stand);
    }
}

bool HeroReach::StandsOn(int column, int row) const {
    return level.InGrid(column, row) &&
           standable[size_t(row) * size_t(level.width) + size_t(column)];
}

void HeroReach::Explore(Stand stand) {
    const HeroBody standing = StandingAt(stand);
    for (int direction : {-1, 1})
        Walk(standing, direction);
    for (int direction : {-1, 0, 1})
        Fly(standing, direction, true);
}

void HeroReach::Walk(const HeroBody& standing, int direction) {
    HeroBody hero = standing;
    const Motion step = motion.Step(hero, direction, false);
    if (!Track(hero))
        return;
    if (step == Motion::RightEnd) {
        reachesRightEnd = true;
        return;
    }
    if (!hero.airborne) {
        Reach(hero);
        return;
    }
    // Off an edge: on with the arrow held, or straight down.
    Fly(hero, direction, false);
    Fly(hero, 0, false);
}

void HeroReach::Fly(HeroBody hero, int direction, bool jump) {
    for (int frame = 0; frame < kLongestFlight; ++frame) {
        const Motion step = motion.Step(hero, direction, jump && frame == 0);
        // Comes before the switch, so a step that meets the goal records neither a landing nor the
        // right end.
        if (!Track(hero))
            return;
        switch (step) {
            case Motion::RightEnd:
                reachesRightEnd = true;
                return;
            case Motion::FellOut:
                return;
            case Motion::Landed:
                Reach(hero);
                return;
            case Motion::Moving:
                break;
        }
    }
}

bool HeroReach::Track(const HeroBody& hero) {
    for (size_t target = 0; target < targets.size(); ++target) {
        if (!touched[target] && Meets(hero, targets[target]))
            touched[target] = true;
    }
    if (Meets(hero, kGoal)) {
        reachesGoal = true;
        return false;
    }
    return true;
}

void HeroReach::Reach(const HeroBody& hero) {
    const Stand stand{hero.Left(), (hero.Bottom() + 1) / kTileSize};
    if (stand.left < 0 || stand.left > level.width * kTileSize || stand.row < 0 ||
        stand.row >= level.height) {
        return;
    }
    const size_t index =
        size_t(stand.row) * (size_t(level.width) * kTileSize + 1) + size_t(stand.left);
    // A stand is rebuilt from left and row alone, so a second visit would find the same ways; this
    // is also what lets the search end.
    if (visited[index])
        return;
    visited[index] = true;
    // Both ends count: with left 83 the box's right is 128, giving columns 2 to 4.
    for (int column = stand.left / kTileSize;
         column <= (stand.left + HeroBody::kBoxWidth) / kTileSize; ++column) {
        if (level.IsSolid(column, stand.row))
            standable[size_t(stand.row) * size_t(level.width) + size_t(column)] = true;
    }
    pending.push_back(stand);
}

HeroBody HeroReach::StandingAt(Stand stand) {
    HeroBody hero;
    hero.SetLeft(stand.left);
    // His bottom rests one pixel above the floor: row 10 gives top 248 and bottom 319, and Reach
    // turns 320 / 32 back into row 10.
    hero.SetTop(kTileSize * stand.row - HeroBody::kBoxHeight - 1);
    hero.vy = 1;
    hero.airborne = false;
    return hero;
}
