#include "monsters/FireballShot.h"

#include "assets/TextureContainer.h"
#include "platform/hgeanim.h"
#include "world/EngineReads.h"
#include "world/Level.h"
#include "world/Tile.h"

namespace {
constexpr int kDamage = 4;
constexpr double kSpeed = 500;
// Shots stop this far short of the level's right end.
constexpr int kRightMargin = 10;
}  // namespace

FireballShot::FireballShot(Player* hero, int atX, int atY, bool towardRight)
    : MonsterShot(hero, atX, atY, kDamage, false) {
    movingRight = towardRight;
    AddState(Sheet::Fireball, 0, float(catalogue->Get(Sheet::Fireball).frameHeight / 2),
             {4, -31, 48, 19});
    AddState(Sheet::FireballBurst, 0, 57, {0, 0, 0, 0});
    boxes[Bursting] = HitBox{};  // the burst has no box and no frame
    // The flight's picture faces right, the burst's left.
    animations[Flying]->SetFlip(!movingRight, false);
    animations[Bursting]->SetFlip(movingRight, false);
}

// The hero is pushed the way the fireball flies.
void FireballShot::HitHero() {
    if (movingRight)
        HurtHero(ContactSide::Right, Left());
    else
        HurtHero(ContactSide::Left, Right());
}

bool FireballShot::Update() {
    const float dt = FrameDelta();
    AdvanceAnimation(dt);
    if (state == Flying)
        Fly(dt);
    if (state == Bursting && OnLastFrame(*animations[Bursting]))
        state = Finished;
    if (state == Finished) {
        delete this;
        return false;
    }
    return true;
}

// The probe measures from the frame's centre: moving right it tests the
// column under the centre, moving left the column 32 pixels beyond the frame.
void FireballShot::Fly(float dt) {
    const HitBox& box = boxes[Flying];
    int column;
    if (movingRight) {
        const double nextX = x + kSpeed * dt;
        if (SolidInColumn(int(nextX + box.frameWidth), Top(), column)) {
            SetLeft(kTileSize * column - box.width - 1);
            Burst();
        } else {
            x = nextX;
        }
    } else {
        const double nextX = x - kSpeed * dt;
        if (SolidInColumn(int(nextX), Top(), column)) {
            SetLeft(kTileSize * (column + 1) + 1);
            Burst();
        } else {
            x = nextX;
        }
    }
    const int rightLimit = level->width * kTileSize - kRightMargin;
    if (state == Flying && Left() < 0) {
        SetLeft(0);
        Burst();
    } else if (state == Flying && Right() > rightLimit) {
        SetLeft(rightLimit - box.width);
        Burst();
    }
}

void FireballShot::Burst() {
    state = Bursting;
    vx = 0;
    vy = 0;
}
