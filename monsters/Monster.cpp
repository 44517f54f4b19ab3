/*
 * Gives the monsters their shared behaviour: boxes, pictures, the test against the hero's shots,
 * patrolling and hurting. The state number indexes both boxes and animations, so changing state
 * swaps box and picture together. A kind's constructor fills both with BuildAnimations; a
 * patrolling kind's update then advances the picture, tests for a hit and steps the state, with
 * timer holding back the steps during a pause.
 */
#include "monsters/Monster.h"

#include <algorithm>
#include <cmath>
#include <iterator>

#include "assets/TextureContainer.h"
#include "hero/Player.h"
#include "hero/Projectile.h"
#include "hero/SheetAnimation.h"
#include "platform/hgeanim.h"
#include "world/Camera.h"
#include "world/EngineReads.h"
#include "world/Level.h"
#include "world/Tile.h"

// The pointers are copied from the player once, so his catalogue, shots, sounds and level must be
// set before a monster is built.
Monster::Monster(int column, int row, int turnTile, Player* player, int code, int firstState)
    : x(column * double(kTileSize)),
      y(row * double(kTileSize)),
      startX(x),
      startY(y),
      turn(turnTile * double(kTileSize)),
      state(firstState),
      typeCode(code),
      catalogue(player->catalogue),
      shots(player->shots),
      hero(player),
      sounds(player->sounds),
      level(player->level) {
    // Most kinds head toward smaller x when they start right of their turn.
    direction = startX > turn;
}

// Only the animations are owned; the hero, level, sounds and shot list are borrowed.
Monster::~Monster() {
    for (hgeAnimation* animation : animations)
        delete animation;
}

void Monster::BuildAnimations(const std::vector<int>& sheets, float hotX, float hotY,
                              const std::vector<BoxSpec>& boxSpecs) {
    for (int index : sheets) {
        const AnimationSheet& sheet = catalogue->Get(index);
        // A sheet listed twice gets two animations, so each state keeps its own frame and play
        // mode.
        hgeAnimation* animation = NewAnimation(sheet, float(sheet.fps));
        animation->SetHotSpot(hotX, hotY);
        animation->Play();
        animations.push_back(animation);
    }
    // Boxes beyond the array's ten slots are dropped, and a box with no matching sheet keeps a
    // frame size of 0.
    const size_t filled = std::min(boxSpecs.size(), std::size(boxes));
    for (size_t i = 0; i < filled; ++i) {
        const BoxSpec& spec = boxSpecs[i];
        HitBox& box = boxes[i];
        box = HitBox{spec.left, spec.top, spec.width, spec.height, 0, 0};
        if (i < sheets.size()) {
            const AnimationSheet& sheet = catalogue->Get(sheets[i]);
            box.frameWidth = sheet.frameWidth;
            box.frameHeight = sheet.frameHeight;
        }
    }
}

int Monster::Left() const {
    return int(x + boxes[state].left);
}
int Monster::Right() const {
    return int(x + boxes[state].left + boxes[state].width);
}
int Monster::Top() const {
    return int(y + boxes[state].top);
}
int Monster::Bottom() const {
    return int(y + boxes[state].top + boxes[state].height);
}
void Monster::SetTop(double v) {
    // Inverts Top for the current state, so the result depends on the state at the call: with a
    // top offset of -40, SetTop(100) gives y = 140.
    y = v - boxes[state].top;
}

// One pixel lower than the tiles, the hero and the shots.
void Monster::Draw() {
    if (state < 0 || size_t(state) >= animations.size())
        return;
    const Camera camera =
        CameraFor(std::trunc(hero->x), std::trunc(hero->y), level->width, level->height);
    animations[size_t(state)]->Render(float(x - camera.x), float(y - camera.y + 128 + 1));
}

int Monster::FrameOf(int animation) const {
    return animations[size_t(animation)]->GetFrame();
}

bool OnLastFrame(const hgeAnimation& animation) {
    return animation.GetFrame() == animation.GetFrames() - 1;
}

bool Monster::OnLastFrame(int animation) const {
    return ::OnLastFrame(*animations[size_t(animation)]);
}

void Monster::AdvanceAnimation() {
    animations[size_t(state)]->Update(FrameDelta());
}

void Monster::FlipAll(bool horizontally, bool vertically) {
    for (hgeAnimation* animation : animations)
        animation->SetFlip(horizontally, vertically);
}

bool Monster::HitByHeroShot() {
    for (size_t itAmmo = 0; itAmmo < shots->size(); ++itAmmo) {
        Projectile& shot = *(*shots)[itAmmo];
        // The list holds the monsters' own shots too.
        if (!shot.hurtsMonsters)
            continue;
        if (shot.Left() >= Right() || shot.Right() <= Left() || shot.Top() >= Bottom() ||
            shot.Bottom() <= Top())
            continue;
        if (typeCode == MonsterCode::Climber) {
            // Sent back toward smaller x from where it is, at its own speed.
            shot.travelled = 0;
            shot.dirX = -9;
            shot.dirY = 0;
            shot.startX = shot.x;
            shot.startY = shot.y;
        } else {
            lastHitDamage = shot.damage;
            shot.state = shot.impactState;
        }
        return true;
    }
    return false;
}

bool Monster::SolidInRow(int probeX, int probeY, int& row) {
    const HitBox& frame = boxes[1];
    // The probe is shifted by half of animation 1's frame, whatever the state, while the width
    // scanned is the current state's. row is written even when nothing solid is found.
    const int px = probeX - frame.frameWidth / 2;
    const int py = probeY - frame.frameHeight / 2;
    row = py / kTileSize;
    for (int start = px - px % kTileSize, column = start / kTileSize;
         start <= px + boxes[state].width; start += kTileSize, ++column) {
        if (level->IsSolid(column, row))
            return true;
    }
    return false;
}

void Monster::FaceDirection(Axis axis) {
    // The picture turns here, after the pause, not when Patrol reverses the direction.
    FlipAll(axis == Axis::X && direction, axis == Axis::Y && direction);
    state = kMoving;
}

// start is the low end and turn the high end. Overshoot is clipped: at 298 with turn 300 and a
// step of 3, 301 becomes 300, the direction reverses and the pause begins.
void Monster::Patrol(double speed, float pause, Axis axis) {
    double& position = axis == Axis::X ? x : y;
    const double start = axis == Axis::X ? startX : startY;
    const double step = speed * FrameDelta();
    bool atEnd;
    if (direction) {
        position -= step;
        atEnd = position < start;
        if (atEnd)
            position = start;
    } else {
        position += step;
        atEnd = position > turn;
        if (atEnd)
            position = turn;
    }
    if (atEnd) {
        direction = !direction;
        animations[1]->SetFrame(0);
        timer = EngineTime() + pause;
        state = kWaiting;
    }
}

void Monster::HurtHero(int side) {
    if (EngineTime() > hero->immuneUntil)
        hero->TakeHit(side, kHurtImmunity, kHurtDamage, Right());
}
