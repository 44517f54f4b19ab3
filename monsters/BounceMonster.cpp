/*
 * Adds a trampoline and a transformation to the slime's states. OnHeroContact hurts the hero or
 * starts a throw, depending on the state; StepOwnState ends the throw by lying flat and the
 * transformation by waiting.
 */
#include "monsters/BounceMonster.h"

#include "assets/TextureContainer.h"
#include "hero/Player.h"
#include "platform/hgeanim.h"
#include "screens/GameSounds.h"

namespace {
// Negative is up: against the hero's gravity of 2000 this lifts him about 200 pixels in 0.45 s.
constexpr double kTrampolineSpeed = -900;
constexpr float kFlatAfterBounce = 2;
constexpr float kPauseAfterTransforming = 2;
}  // namespace

BounceMonster::BounceMonster(int column, int row, int turnColumn, Player* player)
    : SlimeMonster(
          column, row, turnColumn, player, MonsterCode::Bounce,
          {{Sheet::BounceWaiting, Sheet::BounceMoving, Sheet::BounceCollapse, Sheet::BounceFlat,
            Sheet::BounceCollapse, Sheet::BounceBounce, Sheet::BounceTransform},
           128,
           43}) {
    // Its return to frame 0 marks one full pass.
    animations[Transforming]->SetFrame(1);
}

void BounceMonster::OnHeroContact(int side) {
    if (state == Waiting || state == Moving || state == Transforming) {
        HurtHero(side);
        return;
    }
    if (side != ContactSide::Top)
        return;
    timer = 0;
    // Frame 0 means the pass is over, so starting there could end the throw at once.
    animations[Thrown]->SetFrame(1);
    state = Thrown;
    // The hero's vertical move sees that vy changed and does not replace it with the landing
    // speed.
    hero->vy = kTrampolineSpeed;
    hero->airborne = true;
    sounds->bounceEffect->play();
}

void BounceMonster::StepOwnState(float now) {
    if (state == Thrown && FrameOf(Thrown) == 0) {
        LieFlat(now, kFlatAfterBounce);
    } else if (state == Transforming && FrameOf(Transforming) == 0) {
        animations[Transforming]->SetFrame(1);
        timer = now + kPauseAfterTransforming;
        state = Waiting;
    }
}
