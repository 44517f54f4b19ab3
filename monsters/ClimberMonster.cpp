#include "monsters/ClimberMonster.h"

#include "assets/TextureContainer.h"
#include "platform/hgeanim.h"
#include "screens/GameSounds.h"
#include "world/EngineReads.h"

namespace {
constexpr double kSpeed = 150;
constexpr float kPause = 2;
constexpr float kPauseAfterFlinch = 3;
}  // namespace

ClimberMonster::ClimberMonster(int column, int row, int turnRow, Player* player)
    : Monster(column, row, turnRow, player, MonsterCode::Climber, Climbing) {
    direction = startY > turn;  // true: heading up
    // The box lies at the right-hand side of the 128-pixel frame.
    const BoxSpec box{101, -90, 30, 60};
    BuildAnimations({Sheet::ClimberWaiting, Sheet::ClimberWalking, Sheet::ClimberFlinch}, 0, 128,
                    {box, box, box});
    // Its return to frame 0 marks one full pass.
    animations[Flinching]->SetFrame(1);
}

void ClimberMonster::OnHeroContact(int side) {
    HurtHero(side);
}

bool ClimberMonster::Update() {
    AdvanceAnimation();
    // The shot has been sent back; a flinch under way is not restarted.
    if (HitByHeroShot()) {
        if (state == Waiting || state == Climbing) {
            timer = 0;
            state = Flinching;
        }
        sounds->slimeHitEffect->play();
    }
    const float now = EngineTime();
    if (!(now > timer))
        return true;
    switch (state) {
        case Waiting:
            FaceDirection(Axis::Y);
            break;
        case Climbing:
            Patrol(kSpeed, kPause, Axis::Y);
            break;
        case Flinching:
            if (FrameOf(Flinching) == 0) {
                animations[Flinching]->SetFrame(1);
                timer = now + kPauseAfterFlinch;
                state = Waiting;
            }
            break;
    }
    return true;
}
