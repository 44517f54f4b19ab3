/*
 * Runs the hero's frame and draws him. Update advances the current picture, then handles death, or
 * else keys, movement and gun in that order; Render reads the position and state this leaves. The
 * state is also the index into animations and boxes, so these two must stay in step with the State
 * enum.
 */
#include "hero/Player.h"

#include <iterator>

#include "assets/TextureContainer.h"
#include "hero/SheetAnimation.h"
#include "hero/Weapon.h"
#include "monsters/Monster.h"
#include "platform/hgeanim.h"
#include "screens/GameSounds.h"
#include "world/Camera.h"
#include "world/EngineReads.h"
#include "world/Level.h"

namespace {

struct StateLook {
    int sheet;
    bool sheetRate;  // the sheet's own rate; otherwise a fixed 30 fps
    HitBox box;      // without the frame size, taken from the sheet
};
// Shared by every state except Dying, so changing between those states never shifts the hero's
// edges.
constexpr HitBox kBodyBox{10, 20, 45, 71};
// Rows follow the order of Player::State, because the constructor stores each row's animation and
// box under its index.
constexpr StateLook kStateLooks[] = {
    {Sheet::HeroStanding, false, kBodyBox}, {Sheet::HeroRunning, false, kBodyBox},
    {Sheet::HeroJumpUp, false, kBodyBox},   {Sheet::HeroJumping, false, kBodyBox},
    {Sheet::HeroHit, true, kBodyBox},       {Sheet::HeroDying, true, HitBox{1, 1, 1, 1}},
};
constexpr float kFixedRate = 30;
// Every frame's top-left corner is drawn this far left of the hero's x.
constexpr float kHotSpotX = 33;

constexpr double kWalkSpeed = 300;
// Negative is up: y grows downward.
constexpr double kJumpSpeed = -600;
constexpr double kKnockBack = 300;

// While immune the hero is hidden for the first half of every period.
constexpr float kBlinkPeriod = 0.2f;
constexpr float kBlinkHidden = 0.1f;

}  // namespace

Player::Player(TextureContainer* gameCatalogue, Level* gameLevel, GameSounds* gameSounds,
               std::vector<Projectile*>* gameShots)
    : catalogue(gameCatalogue),
      level(gameLevel),
      monsters(&gameLevel->monsters),
      sounds(gameSounds),
      shots(gameShots) {
    weapon = new Weapon(this, catalogue);
    for (size_t index = 0; index < std::size(kStateLooks); ++index) {
        const StateLook& look = kStateLooks[index];
        const AnimationSheet& sheet = catalogue->Get(look.sheet);
        hgeAnimation* animation =
            NewAnimation(sheet, look.sheetRate ? float(sheet.fps) : kFixedRate);
        animation->SetHotSpot(kHotSpotX, 0);
        animations.push_back(animation);
        boxes[index] = look.box;
        boxes[index].frameWidth = sheet.frameWidth;
        boxes[index].frameHeight = sheet.frameHeight;
    }
    for (hgeAnimation* animation : animations)
        animation->Play();
    // The death has played out when this animation first shows frame 0 again.
    animations[Dying]->SetFrame(1);
}

Player::~Player() {
    // Only the gun and the animations are owned; the catalogue, level, sounds and shots come from
    // the caller and are left alone.
    delete weapon;
    for (hgeAnimation* animation : animations)
        delete animation;
}

int Player::Update() {
    animations[size_t(state)]->Update(FrameDelta());
    jumpKey.Update();
    if (health <= 0) {
        state = Dying;
        hgeAnimation& dying = *animations[Dying];
        // Until the animation wraps round, a dead hero neither moves nor reads keys, and play goes
        // on.
        if (dying.GetFrame() != 0)
            return 3;
        sounds->gameOverEffect->play();
        // Back to the last picture, so that the body is not drawn in the death's first pose.
        dying.SetFrame(dying.GetFrames() - 1);
        return 8;
    }
    // Keys would overwrite the knock-back speed in vx, so they wait while he is staggered.
    if (!staggered)
        ReadKeys();
    const int result = Move();
    weapon->Update();
    return result;
}

void Player::ReadKeys() {
    if (jumpKey.pressed && !airborne) {
        vy = kJumpSpeed;
        airborne = true;
        sounds->jumpEffect->play();
    }
    const bool right = KeyHeld(HGEK_RIGHT);
    const bool left = KeyHeld(HGEK_LEFT);
    if (right && !left) {
        state = Running;
        vx = kWalkSpeed;
        if (FacingLeft())
            FaceLeft(false);
    } else if (left && !right) {
        state = Running;
        vx = -kWalkSpeed;
        if (!FacingLeft())
            FaceLeft(true);
    } else if (vx != 0) {
        // Reached with no arrow or both held. A hero already at rest keeps his state, so it is not
        // forced to Standing every frame.
        vx = 0;
        state = Standing;
    }
}

// The facing lives only in the animations' flips; the first one is asked.
bool Player::FacingLeft() const {
    bool flipX = false, flipY = false;
    animations[Standing]->GetFlip(&flipX, &flipY);
    return flipX;
}

void Player::FaceLeft(bool left) {
    // All animations turn together, so the facing survives a change of state.
    for (hgeAnimation* animation : animations)
        animation->SetFlip(left, false);
}

// Immunity is not tested here: each call takes its damage. Health may fall below zero, which
// Update treats like zero.
void Player::TakeHit(int side, float immunitySeconds, int damage, int attackerX) {
    state = Hit;
    staggered = true;
    airborne = true;
    immune = true;
    health -= damage;
    immuneUntil = EngineTime() + immunitySeconds;
    sounds->heroHurtEffect->play();
    // Example: at x = 220 the right edge is 230 + 45 = 275, so an attackerX of 200 throws him
    // right at 300, and one of 400 throws him left.
    const double awayFromAttacker = Right() > attackerX ? kKnockBack : -kKnockBack;
    switch (side) {
        case ContactSide::Right:
            vx = kKnockBack;
            break;
        case ContactSide::Left:
            vx = -kKnockBack;
            break;
        case ContactSide::Underside:
            vx = awayFromAttacker;
            vy = kKnockBack;
            break;
        case ContactSide::Top:
            vx = awayFromAttacker;
            vy = -kKnockBack;
            break;
        default:
            break;
    }
}

void Player::Render() {
    const Camera camera = CameraFor(x, y, level->width, level->height);
    const float screenX = float(x - camera.x);
    const float screenY = float(y - camera.y + 128);
    // A dying hero is drawn without gun or blinking.
    if (state == Dying) {
        animations[Dying]->Render(screenX, screenY);
        return;
    }
    if (EngineTime() < immuneUntil) {
        blinkTimer += FrameDelta();
        // Subtracting keeps the remainder: 0.19 plus a frame of 0.02 gives 0.21, which becomes
        // 0.01 and hides him again.
        if (blinkTimer > kBlinkPeriod)
            blinkTimer -= kBlinkPeriod;
        if (blinkTimer <= kBlinkHidden)
            return;
    }
    weapon->Render();
    animations[size_t(state)]->Render(screenX, screenY);
}

int Player::Left() const {
    return int(x + boxes[state].left);
}
int Player::Right() const {
    // Built on the truncated left edge, so the box keeps its whole width: x = 220.7 gives 230 and
    // 275.
    return Left() + boxes[state].width;
}
int Player::Top() const {
    return int(y + boxes[state].top);
}
int Player::Bottom() const {
    return Top() + boxes[state].height;
}
void Player::SetLeft(int v) {
    // Inverse of Left, but x loses its fraction: SetLeft(230) gives x = 220.
    x = v - boxes[state].left;
}
void Player::SetTop(int v) {
    y = v - boxes[state].top;
}
