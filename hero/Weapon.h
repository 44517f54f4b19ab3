// The hero's hand gun: it turns about his hand to point at the mouse, fires a
// bullet once per press of the left button, and shows a muzzle flash.
#pragma once

#include <vector>

struct Camera;
struct MousePoint;
class GameSounds;
class Level;
class Player;
class Projectile;
class hgeAnimation;
struct TextureContainer;

class Weapon {
  public:
    Weapon(Player* owner, TextureContainer* gameCatalogue);
    ~Weapon();
    Weapon(const Weapon&) = delete;
    Weapon& operator=(const Weapon&) = delete;

    void Update();
    void Render();

    double angle = 0;  // radians; 0 aims right, +pi/2 straight up
    int gunX = 0;      // screen position of the gun's hot spot
    int gunY = 0;
    Player* player;
    GameSounds* sounds;
    std::vector<Projectile*>* shots;
    std::vector<hgeAnimation*> animations;  // [0] the gun, [1] the muzzle flash
    TextureContainer* catalogue;
    Level* level;
    // Starts set, so that the click on the menu's start item fires nothing.
    bool triggerHeld = true;

  private:
    // (dx, dy) from the pivot to the pointer, not both zero.
    void Aim(double pivotX, double pivotY, double dx, double dy);
    void FireControl(const Camera& camera, const MousePoint& mouse, bool aimed);
    void AdvanceFlash();
};
