/*
 * Places, aims, fires and draws the gun. Update turns the hero's level position into a pivot on
 * the screen, aims from it and only then looks at the button, because a bullet starts from the gun
 * position that Aim has just set. The flash advances last, so a shot's flash begins in the same
 * frame. Render draws from these stored results and changes nothing.
 */
#include "hero/Weapon.h"

#include <cmath>

#include "assets/TextureContainer.h"
#include "hero/AimAngle.h"
#include "hero/Bullet.h"
#include "hero/Player.h"
#include "hero/SheetAnimation.h"
#include "platform/hgeanim.h"
#include "screens/GameSounds.h"
#include "world/Camera.h"
#include "world/EngineReads.h"
#include "world/Level.h"

namespace {
constexpr float kGunRate = 30;
// The pivot in the hero's hand, from his screen position.
constexpr double kPivotX = 35;
constexpr double kPivotY = 40;
constexpr double kBarrelLength = 30;
constexpr float kFlashScale = 0.5f;
}  // namespace

Weapon::Weapon(Player* owner, TextureContainer* gameCatalogue)
    : player(owner),
      sounds(owner->sounds),
      shots(owner->shots),
      catalogue(gameCatalogue),
      level(owner->level) {
    hgeAnimation* gun = NewAnimation(catalogue->Get(Sheet::PistolHand), kGunRate);
    const AnimationSheet& flashSheet = catalogue->Get(Sheet::MuzzleFlash);
    hgeAnimation* flash = NewAnimation(flashSheet, float(flashSheet.fps));
    // Only the gun starts playing; the flash waits for a shot.
    gun->Play();
    gun->SetHotSpot(21, 16);
    flash->SetHotSpot(16, 32);
    animations = {gun, flash};
}

Weapon::~Weapon() {
    for (hgeAnimation* animation : animations)
        delete animation;
}

void Weapon::Update() {
    const Camera camera = CameraFor(player->x, player->y, level->width, level->height);
    const double pivotX = player->x - camera.x + kPivotX;
    const double pivotY = player->y - camera.y + 128 + kPivotY;
    AimFrom(pivotX, pivotY);
    const MousePoint mouse = MousePosition();
    const double dx = mouse.x - pivotX;
    const double dy = mouse.y - pivotY;
    // With the pointer on the pivot there is no line to aim along: the gun
    // keeps its last aim and fires nothing.
    const bool aimed = dx != 0 || dy != 0;
    if (aimed)
        Aim(pivotX, pivotY, dx, dy);
    FireControl(camera, mouse, aimed);
    AdvanceFlash();
}

void Weapon::Aim(double pivotX, double pivotY, double dx, double dy) {
    // Puts the gun 30 pixels from the pivot toward the pointer: for (60, 80) the distance is 100,
    // the scale 0.3 and the offset (18, 24). Two zeros would divide by zero.
    const double scale = kBarrelLength / std::hypot(dx, dy);
    gunX = int(dx * scale + pivotX);
    gunY = int(dy * scale + pivotY);
    // Screen y grows downward, and dx comes first: a pointer straight up gives pi, less a quarter
    // turn is +pi/2; one to the right gives 0.
    angle = std::atan2(dx, dy) - kQuarterTurn;
    animations[0]->SetFlip(false, PointsLeft(angle));
}

void Weapon::FireControl(const Camera& camera, const MousePoint& mouse, bool aimed) {
    const bool buttonHeld = KeyHeld(HGEK_LBUTTON);
    // The frame that sees the release only clears the latch. A press refused below does not set
    // it, so a button still held fires once the hero can shoot again.
    if (triggerHeld) {
        if (!buttonHeld)
            triggerHeld = false;
        return;
    }
    if (!buttonHeld || player->staggered || !aimed)
        return;
    sounds->PlayShot();
    const double startX = gunX + camera.x;
    // Takes off the 128 pixels Update added, back to level coordinates: gunY 300 with camera.y 50
    // gives 222.
    const double startY = gunY - 128 + camera.y;
    animations[1]->Play();
    shots->push_back(
        new Bullet(player, startX, startY, mouse.x + camera.x, mouse.y + camera.y, angle));
    triggerHeld = true;
}

// The flash shows each of its frames once after a shot.
void Weapon::AdvanceFlash() {
    hgeAnimation& flash = *animations[1];
    if (!flash.IsPlaying())
        return;
    flash.Update(FrameDelta());
    if (flash.GetFrame() == flash.GetFrames() - 1) {
        // Stopping also hides the flash, as Render draws it only while it plays.
        flash.Stop();
        flash.SetFrame(0);
    }
}

void Weapon::Render() {
    // The engine turns clockwise for positive angles, the aim counter-clockwise.
    const float rotation = float(-angle);
    if (animations[1]->IsPlaying())
        animations[1]->RenderEx(float(gunX), float(gunY), rotation, kFlashScale, kFlashScale);
    animations[0]->RenderEx(float(gunX), float(gunY), rotation, 1.0f);
}
