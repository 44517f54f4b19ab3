#include "hero/HeroShot.h"

#include <cmath>

#include "assets/TextureContainer.h"
#include "hero/AimAngle.h"
#include "hero/Player.h"
#include "hero/SheetAnimation.h"
#include "platform/hgeanim.h"
#include "world/EngineReads.h"
#include "world/Level.h"
#include "world/Tile.h"

namespace {
constexpr float kShotRate = 30;
constexpr double kShotSpeed = 600;
// The gun's pivot from the hero's position, in world pixels; the aim line on
// the screen starts there.
constexpr double kPivotX = 35;
constexpr double kPivotY = 168;
// Shots stop this far short of the level's right end, and may fly this far
// below its last row.
constexpr int kRightLimitMargin = 10;
constexpr int kDepthBelowGrid = 128;
constexpr HitBox kFlightBox{1, 1, 8, 8};
enum ShotState { Flying = 0, Impact = 1, Finished = 2 };
}  // namespace

ShotDirection AimedAt(const Player& hero, double targetX, double targetY) {
    return {targetX - (hero.x + kPivotX), targetY - (hero.y + kPivotY)};
}

HeroShot::HeroShot(Player* hero, double fromX, double fromY, ShotDirection direction,
                   double gunAngle, int hitDamage) {
    damage = hitDamage;
    impactState = Impact;
    sounds = hero->sounds;
    catalogue = hero->catalogue;
    level = hero->level;
    weapon = hero->weapon;
    player = hero;
    const AnimationSheet& flightSheet = catalogue->Get(Sheet::HeroShot);
    const AnimationSheet& puffSheet = catalogue->Get(Sheet::ShotPuff);
    hgeAnimation* flight = NewAnimation(flightSheet, kShotRate);
    hgeAnimation* puff = NewAnimation(puffSheet, kShotRate);
    animations = {flight, puff};
    flight->SetHotSpot(float(flightSheet.frameWidth / 2), float(flightSheet.frameHeight / 2));
    puff->SetHotSpot(16, float(puffSheet.frameHeight / 2));
    boxes[Flying] = kFlightBox;
    boxes[Flying].frameWidth = flightSheet.frameWidth;
    boxes[Flying].frameHeight = flightSheet.frameHeight;
    puff->Play();
    startX = fromX;
    startY = fromY;
    dirX = direction.x;
    dirY = direction.y;
    angle = gunAngle;
    hurtsMonsters = true;
    hurtsHero = false;
    drawInFront = false;
    x = fromX;
    y = fromY;
    travelled = 0;
    speed = kShotSpeed;
    flight->SetFlip(false, PointsLeft(gunAngle));
    state = Flying;
}

void HeroShot::HitHero() {
    StartImpact();
}

void HeroShot::Halt() {
    StartImpact();
}

void HeroShot::StartImpact() {
    state = Impact;
    vx = 0;
    vy = 0;
}

bool HeroShot::Update() {
    const float dt = FrameDelta();
    animations[size_t(state)]->Update(dt);
    travelled += dt * speed;
    // The position is always worked out from the start point, so it never
    // drifts. A shot without a direction stays where it is.
    const double length = std::hypot(dirX, dirY);
    const double t = length > 0 ? travelled / length : 0;
    if (state == Flying) {
        Fly(startX + t * dirX, startY + t * dirY);
    } else if (state == Impact) {
        const hgeAnimation& puff = *animations[Impact];
        if (puff.GetFrame() == puff.GetFrames() - 1)
            state = Finished;
    }
    if (state == Finished) {
        delete this;
        return false;
    }
    return true;
}

// The first check that stops the shot decides; the ones after it are skipped.
// The move across tests the cells at the old height, the move up or down at
// the new x.
void HeroShot::Fly(double nextX, double nextY) {
    FlyAcross(nextX);
    const int worldRight = level->width * kTileSize - kRightLimitMargin;
    if (state == Flying && Left() < 0) {
        SetLeft(0);
        StopAt(Check::LeftLimit);
    }
    if (state == Flying && Right() > worldRight) {
        SetLeft(worldRight - boxes[Flying].width);
        StopAt(Check::RightLimit);
    }
    if (state == Flying)
        FlyUpOrDown(nextY);
    const int worldBottom = level->height * kTileSize + kDepthBelowGrid;
    if (state == Flying && Top() < 0) {
        SetTop(0);
        StopAt(Check::TopLimit);
    }
    if (state == Flying && Bottom() > worldBottom) {
        SetTop(worldBottom - boxes[Flying].height);
        StopAt(Check::BottomLimit);
    }
}

// The probes reach the sprite's edge on the side it moves toward.
void HeroShot::FlyAcross(double nextX) {
    const HitBox& box = boxes[Flying];
    int column = 0;
    if (dirX > 0) {
        if (SolidInColumn(int(nextX + box.frameWidth), Top(), column)) {
            SetLeft(kTileSize * column - box.width - 1);
            StopAt(Check::WallOnRight);
        } else {
            x = nextX;
        }
    } else if (dirX < 0) {
        if (SolidInColumn(int(nextX), Top(), column)) {
            SetLeft(kTileSize * (column + 1) + 1);
            StopAt(Check::WallOnLeft);
        } else {
            x = nextX;
        }
    }
}

void HeroShot::FlyUpOrDown(double nextY) {
    const HitBox& box = boxes[Flying];
    int row = 0;
    if (dirY < 0) {
        if (SolidInRow(Left(), int(nextY), row)) {
            SetTop(kTileSize * (row + 1) + 1);
            StopAt(Check::Ceiling);
        } else {
            y = nextY;
        }
    } else if (SolidInRow(Left(), int(nextY + box.frameHeight), row)) {
        SetTop(kTileSize * row - box.height - 1);
        StopAt(Check::Floor);
    } else {
        y = nextY;
    }
}

void HeroShot::StopAt(Check check) {
    OnStopped(check);
    StartImpact();
}
