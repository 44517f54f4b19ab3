// The life cycle the two slimes share: they patrol, a shot knocks them flat,
// they lie still for a while and get up again. The kinds differ in their
// sheets and boxes, in what they do every frame and in their own states.
#pragma once

#include <vector>

#include "monsters/Monster.h"

class SlimeMonster : public Monster {
  public:
    enum State { Waiting = kWaiting, Moving = kMoving, Collapsing, LyingFlat, GettingUp };

    bool Update() final;

  protected:
    struct Look {
        // One per state: waiting, moving, collapsing, lying flat, getting up
        // (the collapse sheet again, played backwards), then the kind's own
        // states, which all lie flat.
        std::vector<int> sheets;
        float hotY;
        int boxLeft;
    };
    SlimeMonster(int column, int row, int turnColumn, Player* player, int code, const Look& look);

    // Runs every frame after the shot test, before the timed step.
    virtual void EveryFrame(float now, float dt);
    // The timed step of the states after the shared ones.
    virtual void StepOwnState(float now);
    // Lies flat for the given time, then gets up.
    void LieFlat(float now, float seconds);
    void TimedStep(float now);
};
