// What hurts the hero in the coming frames: the monsters that hurt at a touch
// in the state they are in, and the monsters' shots, each expected to go on
// as it moved in the frame just run.
#pragma once

#include <vector>

#include "tools/levels/check/HeroMotion.h"
#include "tools/route/Movements.h"

struct ProgramObjects;

class Lookout {
  public:
    Lookout(const ProgramObjects& program, const Movements& movements);

    // The frames the hero, at path[i] after i + 1 frames, keeps clear of
    // them once his immunity after a hit is over; the path's length when he
    // does all along.
    int SafeFrames(const std::vector<HeroBody>& path) const;

  private:
    struct Danger {
        double left, top, right, bottom;
        double speedX, speedY;
    };
    // A monster's or a shot's box, going on at its speed.
    template <typename Thing>
    void Add(const Thing& thing, Velocity speed);

    std::vector<Danger> dangers;
    int immuneFrames;  // frames of immunity left
};
