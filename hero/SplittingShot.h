// A shot of 2 points of damage that bursts into two fragments where it meets a
// wall on its left or a side limit of the level; nothing can halt it.
#pragma once

#include "hero/HeroShot.h"

class SplittingShot : public HeroShot {
  public:
    SplittingShot(Player* hero, double fromX, double fromY, double targetX, double targetY,
                  double gunAngle);
    void Halt() override {}
    const char* KindName() const override { return "SplittingShot"; }

    // Appends two fragments to the shot list and starts the impact. They fly
    // left and right from 6 px above the shot, or, when vertical, down and up
    // from 6 px inside the side it stopped at: to its left when it stopped on
    // the right, to its right otherwise.
    void Burst(bool vertical, bool stoppedOnRight);

  protected:
    void OnStopped(Check check) override;
};
