// The heavy monster that gallops back and forth and bites the hero on
// contact; the galloping beast and the tower are this one creature in two
// costumes. A shot knocks it down: it sleeps, wakes up and comes back. While
// it is down it is harmless and the hero can stand on it.
#pragma once

#include <array>

#include "monsters/Monster.h"

class BeastMonster : public Monster {
  public:
    enum State { Waiting = kWaiting, Moving = kMoving, KnockedDown, Asleep, Waking, GettingUp };

    void OnHeroContact(int side) final;
    bool Update() final;

  protected:
    struct Look {
        std::array<int, 6> sheets;  // one per state
        float hotY;
        BoxSpec standing;  // waiting and moving
        BoxSpec down;      // every state on the ground
    };
    BeastMonster(int column, int row, int turnColumn, Player* player, const Look& look);

  private:
    // Does the current frame of the state's animation bite?
    bool Bites() const;
    void TimedStep(float now);
};
