/*
 * Adds the puddles to the shared slime cycle: a throw puts the slime into its waiting state and
 * hands the new shot to the hero's shot list.
 */
#include "monsters/PojssonMonster.h"

#include "assets/TextureContainer.h"
#include "monsters/PoisonShot.h"
#include "monsters/RandomRange.h"

namespace {
constexpr float kPauseAfterThrow = 1;
}  // namespace

PojssonMonster::PojssonMonster(int column, int row, int turnColumn, Player* player)
    : SlimeMonster(column, row, turnColumn, player, MonsterCode::Poison,
                   {{Sheet::PojssonWaiting, Sheet::PojssonMoving, Sheet::PojssonCollapse,
                     Sheet::PojssonFlat, Sheet::PojssonCollapse},
                    64,
                    11}) {}

void PojssonMonster::OnHeroContact(int side) {
    HurtHero(side);
}

void PojssonMonster::EveryFrame(float now, float dt) {
    if (state != Moving) {
        // Moving the deadline along with the clock freezes the countdown: 2 seconds left before a
        // pause are still 2 after it.
        throwAt += dt;
        return;
    }
    if (now > throwAt) {
        state = Waiting;
        timer = now + kPauseAfterThrow;
        shots->push_back(new PoisonShot(hero, int(x), int(y)));
        throwAt = float(now + RandomRange(4, 6));
    }
}
