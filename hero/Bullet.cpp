/*
 * Aims from the gun pivot while the flight itself starts at startX, startY.
 */
#include "hero/Bullet.h"

Bullet::Bullet(Player* hero, double startX, double startY, double targetX, double targetY,
               double angle)
    : HeroShot(hero, startX, startY, AimedAt(*hero, targetX, targetY), angle, 1) {}
