/*
 * Runs a poison puddle through its states, each ended by its animation's last frame or, while
 * lying, by a timer. The shot deletes itself when finished, so the caller must drop its pointer
 * when Update returns false.
 */
#include "monsters/PoisonShot.h"

#include "assets/TextureContainer.h"
#include "platform/hgeanim.h"
#include "world/EngineReads.h"

namespace {
constexpr int kDamage = 3;
constexpr float kLyingTime = 2.5f;
// Thrown upward, as from a monster's top.
constexpr int kHurtSide = ContactSide::Top;
}  // namespace

PoisonShot::PoisonShot(Player* hero, int atX, int atY)
    : MonsterShot(hero, atX, atY, kDamage, true) {
    const BoxSpec box{1, -12, 62, 23};
    for (int sheet : {Sheet::PoisonGrow, Sheet::PoisonLying, Sheet::PoisonGone})
        AddState(sheet, 0, 16, box);
}

void PoisonShot::HitHero() {
    HurtHero(kHurtSide, Right());
}

bool PoisonShot::Update() {
    const float now = EngineTime();
    AdvanceAnimation(FrameDelta());
    if (state == Growing && OnLastFrame(*animations[Growing])) {
        animations[Growing]->SetFrame(0);
        state = Lying;
        timer = now + kLyingTime;
    } else if (state == Lying && timer < now) {
        state = Fading;
    } else if (state == Fading && OnLastFrame(*animations[Fading])) {
        state = Finished;
    }
    // Checked in the same frame that sets it, because Finished has no animation for another
    // AdvanceAnimation to index.
    if (state == Finished) {
        delete this;
        return false;
    }
    return true;
}
