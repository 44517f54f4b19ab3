// Where the hero can go in a map, by the movement of HeroMotion: a search
// over the places he can stand, trying from each one a frame's walk either
// way and a jump with an arrow held throughout or none, and falling off an
// edge with the arrow held or let go. What it finds he can surely do; a
// player may find a little more (changing direction in mid-air).
#pragma once

#include <cstddef>
#include <vector>

#include "tools/levels/check/HeroMotion.h"
#include "world/Tile.h"

class Level;

// A box of the world in pixels, [left, right) x [top, bottom).
struct Area {
    int left, top, right, bottom;
};

class HeroReach {
  public:
    explicit HeroReach(const Level& map);

    // targets: areas to learn whether his box touches them, such as the
    // heart pickups' touch boxes. Going on from the goal's box is not tried.
    void Search(const std::vector<Area>& targets);

    bool StartsOnFloor() const { return startsOnFloor; }
    bool ReachesGoal() const { return reachesGoal; }
    // Along a way that never touches the goal's box.
    bool ReachesRightEnd() const { return reachesRightEnd; }
    bool Touched(std::size_t target) const { return touched[target]; }
    // He can stand on the cell: it is solid and his feet rest on it.
    bool StandsOn(int column, int row) const;

    static constexpr Area kGoal{117 * kTileSize, 4 * kTileSize, 117 * kTileSize + 128,
                                4 * kTileSize + 60};

  private:
    struct Stand {
        int left;
        int row;  // of the floor under his feet
    };

    void Explore(Stand stand);
    void Walk(const HeroBody& standing, int direction);
    // Follows him through the air until he lands, leaves the map or meets
    // the goal.
    void Fly(HeroBody hero, int direction, bool jump);
    // False when his box meets the goal's: the way ends there.
    bool Track(const HeroBody& hero);
    void Reach(const HeroBody& hero);
    static HeroBody StandingAt(Stand stand);

    const Level& level;
    HeroMotion motion;
    std::vector<Area> targets;
    std::vector<bool> touched;
    std::vector<bool> visited;  // by row, then left
    std::vector<bool> standable;
    std::vector<Stand> pending;
    bool startsOnFloor = false;
    bool reachesGoal = false;
    bool reachesRightEnd = false;
};
