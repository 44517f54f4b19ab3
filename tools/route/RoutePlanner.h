// The quickest way for the hero from where he is to a destination of the map,
// by the level checker's model of his step (HeroMotion): a search for the
// fewest frames over the places he can stand, trying from each a frame's walk
// either way (off an edge, falling on with the arrow held or let go) and a
// jump with an arrow held throughout or none. Monsters are left out: the
// driver meets them as they come and asks again from where he ends up.
#pragma once

#include <cstddef>
#include <optional>
#include <vector>

#include "tools/levels/check/HeroMotion.h"

class Level;

enum class Destination {
    Goal,      // the goal's box: the next landing wins
    RightEnd,  // the map's right end, never touching the goal on the way
};

// Where the hero stands: the left edge of his box and the row of the floor
// under his feet.
struct Stand {
    int left = 0;
    int row = 0;
    bool operator==(const Stand&) const = default;
};

// One step of a way: the keys of its first frame, then the arrow held until
// it is over.
struct Move {
    int direction = 0;  // -1 left, 0 none, 1 right
    bool jump = false;  // Up pressed in the first frame
    int flightDirection = 0;
    int frames = 1;
    Stand ends;  // where it leaves him, unless it ends the way
};

class RoutePlanner {
  public:
    RoutePlanner(const Level& map, Destination target);

    // The moves from the hero, on the ground or in the air, to the
    // destination; empty when the map has no way there.
    std::vector<Move> WayFrom(const HeroBody& hero) const;

    // A jump from the ground with the arrow held until he lands; none when
    // it would take him nowhere he may go.
    std::optional<Move> JumpFrom(const HeroBody& hero, int direction) const;

    // Where the moves take the hero, frame by frame, up to the given number
    // of frames.
    std::vector<HeroBody> Follow(HeroBody hero, const Move* first, const Move* last,
                                 int frames) const;

    // Where a body standing on a floor of the map stands.
    static Stand StandOf(const HeroBody& hero);
    static bool OnFloor(const HeroBody& hero);

  private:
    class Search;
    enum class Outcome { Flying, Stands, Arrives, Nowhere };
    struct Result {
        Outcome outcome;
        Move move;
    };
    // Every move from the body, with where it ends: from the ground a walk
    // either way and the three jumps, in the air the three ways to steer.
    std::vector<Result> MovesFrom(const HeroBody& start) const;
    void Walk(const HeroBody& start, int direction, std::vector<Result>& results) const;
    Result Jump(const HeroBody& start, int direction) const;
    // The flight part of a move, from the body after its first frame.
    Result Fly(HeroBody hero, Move move) const;
    // The outcome of a frame that left the hero's body where it is.
    Outcome Judge(const HeroBody& hero, Motion step) const;
    static Result Ended(Outcome outcome, const HeroBody& hero, Move move);
    bool InMap(Stand stand) const;
    std::size_t IndexOf(Stand stand) const;
    static HeroBody StandingAt(Stand stand);

    const Level& level;
    HeroMotion motion;
    Destination destination;
};
