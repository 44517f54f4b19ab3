/*
 * Aims through AimedAt at a target point, from the hero's gun pivot.
 */
#include "hero/HeavyBullet.h"

HeavyBullet::HeavyBullet(Player* hero, double fromX, double fromY, double targetX, double targetY,
                         double gunAngle)
    : HeroShot(hero, fromX, fromY, AimedAt(*hero, targetX, targetY), gunAngle, 2) {}
