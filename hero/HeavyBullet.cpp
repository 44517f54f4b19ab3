#include "hero/HeavyBullet.h"

HeavyBullet::HeavyBullet(Player* hero, double startX, double startY, double targetX, double targetY,
                         double angle)
    : HeroShot(hero, startX, startY, AimedAt(*hero, targetX, targetY), angle, 2) {}
