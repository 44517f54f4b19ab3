/*
 * Drives the slimes' cycle of patrol, collapse, lying flat and getting up. Update runs the shot
 * test, then the kind's EveryFrame, then the timed step once timer has passed, so a pause set by
 * EveryFrame already holds back that frame's step.
 */
#include "monsters/SlimeMonster.h"

#include <cstddef>

#include "platform/hgeanim.h"
#include "screens/GameSounds.h"
#include "world/EngineReads.h"

namespace {
constexpr double kSpeed = 100;
constexpr float kPause = 3;
constexpr float kFlatAfterShot = 5;
constexpr float kPauseAfterGettingUp = 3;
}  // namespace

SlimeMonster::SlimeMonster(int column, int row, int turnColumn, Player* player, int code,
                           const Look& look)
    : Monster(column, row, turnColumn, player, code, Moving) {
    const BoxSpec standing{look.boxLeft, -23, 40, 21};
    const BoxSpec flat{look.boxLeft, -17, 40, 15};
    std::vector<BoxSpec> boxSpecs;
    for (std::size_t shown = 0; shown < look.sheets.size(); ++shown)
        boxSpecs.push_back(shown == LyingFlat || shown > GettingUp ? flat : standing);
    BuildAnimations(look.sheets, 0, look.hotY, boxSpecs);
    // Getting up shows the collapse backwards and stops at its first frame.
    animations[GettingUp]->SetMode(HGEANIM_REV);
}

bool SlimeMonster::Update() {
    AdvanceAnimation();
    // The hit test stands first, so a shot is used up even by a slime that is already down.
    if (HitByHeroShot() && (state == Waiting || state == Moving)) {
        // Cancels a patrol pause, which would otherwise delay the collapse's steps.
        timer = 0;
        state = Collapsing;
        sounds->slimeHitEffect->play();
    }
    const float now = EngineTime();
    EveryFrame(now, FrameDelta());
    if (now > timer)
        TimedStep(now);
    return true;
}

void SlimeMonster::TimedStep(float now) {
    switch (state) {
        case Waiting:
            FaceDirection(Axis::X);
            break;
        case Moving:
            Patrol(kSpeed, kPause, Axis::X);
            break;
        case Collapsing:
            if (OnLastFrame(Collapsing)) {
                // Rewound for the next collapse, which would otherwise end at once.
                animations[Collapsing]->SetFrame(0);
                LieFlat(now, kFlatAfterShot);
                // Played in reverse, this restarts at the last frame; left at frame 0 from an
                // earlier run, getting up would finish immediately.
                animations[GettingUp]->Play();
            }
            break;
        case LyingFlat:
            state = GettingUp;
            break;
        case GettingUp:
            if (FrameOf(GettingUp) == 0) {
                timer = now + kPauseAfterGettingUp;
                state = Waiting;
            }
            break;
        default:
            StepOwnState(now);
            break;
    }
}

void SlimeMonster::EveryFrame(float, float) {}

void SlimeMonster::StepOwnState(float) {}

void SlimeMonster::LieFlat(float now, float seconds) {
    timer = now + seconds;
    state = LyingFlat;
}
