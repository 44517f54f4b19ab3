// What the monsters' two shots share: they hurt only the hero, take the
// hero's pointers like every shot, and are built state by state from the
// catalogue at the sheets' own rates.
#pragma once

#include "hero/Projectile.h"
#include "monsters/Monster.h"

class MonsterShot : public Projectile {
  public:
    void Halt() override {}

  protected:
    MonsterShot(Player* hero, int atX, int atY, int hitDamage, bool inFront);

    // Appends the next state's animation, started, and its box, which records
    // the sheet's frame size.
    void AddState(int sheet, float hotX, float hotY, const BoxSpec& box);
    void AdvanceAnimation(float dt);
    // Hurts the hero unless he is still immune.
    void HurtHero(int side, int attackerX);
};
