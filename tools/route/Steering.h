// Walks the hero along the planner's way with the arrows and Up, one move at
// a time, and asks the planner again whenever he does not end a move where
// the way expected him: a monster blocked him, threw him back or bounced him.
// Before each move from the ground he looks ahead; when the way leads into
// harm he jumps over it, waits for it to pass or dodges it as best he can.
#pragma once

#include <cstddef>
#include <functional>
#include <vector>

#include "tools/route/RoutePlanner.h"

class Player;
class ScriptHands;

class Steering {
  public:
    Steering(const Level& level, Destination destination);

    // How many frames the hero goes along a path, one body a frame, before
    // anything hurts him; the path's length when nothing does.
    using Harm = std::function<int(const std::vector<HeroBody>&)>;

    // The keys for the next frame, from the hero after the frame just run.
    void Steer(const Player& hero, ScriptHands& hands, const Harm& harm);
    // The map has no way from where he stands.
    bool Lost() const { return lost; }

  private:
    // The move under way, if any.
    const Move* Current() const;
    void Give(ScriptHands& hands, int direction, bool jump);
    // Goes on with the move under way; false when it is over.
    bool Continue(const Player& hero, ScriptHands& hands);
    void Plan(const Player& hero);
    // Before a move from the ground: on along the way when nothing hurts him
    // there, or else a way out of harm. False while he waits.
    bool Choose(const Player& hero, const Harm& harm);
    // A move of his own, after which he plans again.
    void Take(const Move& move);

    RoutePlanner planner;
    std::vector<Move> way;
    std::size_t next = 0;
    int played = 0;  // frames of way[next] given; 0 before it begins
    bool lost = false;
    HeroBody lastPlanned;
    int blockedPlans = 0;
    int waited = 0;  // frames in a row
};

HeroBody BodyOf(const Player& hero);
