// A pulsing heart: touching it gives the hero one hit point, up to 7, and it
// is used up. It is drawn once more in its taken state and gone the frame
// after.
#pragma once

#include "monsters/Monster.h"

class HeartPickup : public Monster {
  public:
    enum State { Available, Taken };
    static constexpr int kMaxHealth = 7;

    HeartPickup(int column, int row, Player* player);

    void OnHeroContact(int side) override;
    bool Update() override;
    const char* KindName() const override { return "HeartPickup"; }
};
