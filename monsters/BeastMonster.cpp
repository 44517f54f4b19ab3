/*
 * Runs the beast as a cycle of states that share one timer. Update lets a shot knock it down first
 * and then, once the timer has passed, has TimedStep carry the state on: fall, sleep, waking,
 * getting up and waiting again. OnHeroContact reads the same state to decide whether a touch
 * hurts.
 */
#include "monsters/BeastMonster.h"

#include "hero/Player.h"
#include "platform/hgeanim.h"
#include "screens/GameSounds.h"
#include "world/EngineReads.h"

namespace {
constexpr double kSpeed = 200;
constexpr float kPause = 3;
constexpr float kAsleep = 3;
constexpr float kWaking = 2;
constexpr float kPauseAfterGettingUp = 3;
// The knock-down bites up to this frame, getting up from this frame on.
constexpr int kLastBitingFallFrame = 11;
constexpr int kFirstBitingRiseFrame = 10;
}  // namespace

BeastMonster::BeastMonster(int column, int row, int turnColumn, Player* player, const Look& look)
    : Monster(column, row, turnColumn, player, MonsterCode::Beast, Moving) {
    BuildAnimations({look.sheets.begin(), look.sheets.end()}, 0, look.hotY,
                    {look.standing, look.standing, look.down, look.down, look.down, look.down});
}

void BeastMonster::OnHeroContact(int side) {
    // The hero stands on it in every state and may jump off.
    if (side == ContactSide::Top)
        hero->landingCode = 1;
    // The landing code is already set, so even a sleeping beast or an immune hero gets a proper
    // landing.
    if (state == Asleep || state == Waking || !(EngineTime() > hero->immuneUntil))
        return;
    // Sounds even in frames that do not bite.
    sounds->biteEffect->play();
    if (Bites())
        hero->TakeHit(side, kHurtImmunity, kHurtDamage, Right());
}

bool BeastMonster::Bites() const {
    switch (state) {
        case KnockedDown:
            // Frame 11 of the fall still bites, frame 12 does not; getting up is harmless through
            // frame 9.
            return FrameOf(KnockedDown) <= kLastBitingFallFrame;
        case GettingUp:
            return FrameOf(GettingUp) >= kFirstBitingRiseFrame;
        default:
            return true;
    }
}

bool BeastMonster::Update() {
    AdvanceAnimation();
    // The shot test comes first, so it runs in every state, though only a waiting or moving beast
    // falls.
    if (HitByHeroShot() && (state == Waiting || state == Moving)) {
        // Ends a pause under way, which would otherwise hold up the fall.
        timer = 0;
        state = KnockedDown;
        sounds->stunEffect->play();
    }
    const float now = EngineTime();
    if (now > timer)
        TimedStep(now);
    return true;
}

void BeastMonster::TimedStep(float now) {
    switch (state) {
        case Waiting:
            FaceDirection(Axis::X);
            break;
        case Moving:
            Patrol(kSpeed, kPause, Axis::X);
            break;
        case KnockedDown:
            if (OnLastFrame(KnockedDown)) {
                // Without the rewind the next fall would begin on its last frame and end at once.
                animations[KnockedDown]->SetFrame(0);
                timer = now + kAsleep;
                state = Asleep;
            }
            break;
        case Asleep:
            timer = now + kWaking;
            state = Waking;
            break;
        case Waking:
            state = GettingUp;
            break;
        case GettingUp:
            if (OnLastFrame(GettingUp)) {
                animations[GettingUp]->SetFrame(0);
                animations[Waiting]->SetFrame(0);
                timer = now + kPauseAfterGettingUp;
                state = Waiting;
            }
            break;
    }
}
