// How far each monster and each shot moved in the frame just run, from where
// their boxes were a frame apart: what the driver expects them to do next.
#pragma once

#include <map>

struct ProgramObjects;

struct Velocity {
    double x = 0, y = 0;  // pixels a frame
};

class Movements {
  public:
    // Once a frame, before the speeds are read.
    void Observe(const ProgramObjects& program);
    // Of a monster or shot seen this frame; still for one seen the first time.
    Velocity Of(const void* object) const;

  private:
    struct Place {
        double x, y;
    };
    std::map<const void*, Place> lastPlaces;
    std::map<const void*, Velocity> velocities;
};
