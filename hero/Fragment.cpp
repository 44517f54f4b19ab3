#include "hero/Fragment.h"

Fragment::Fragment(Player* hero, double startX, double startY, double directionX, double directionY,
                   double angle)
    : HeroShot(hero, startX, startY, {directionX, directionY}, angle, 2) {}
