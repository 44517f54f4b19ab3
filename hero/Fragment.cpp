/*
 * Hands its direction on as given; no target point is involved.
 */
#include "hero/Fragment.h"

Fragment::Fragment(Player* hero, double fromX, double fromY, double directionX, double directionY,
                   double gunAngle)
    : HeroShot(hero, fromX, fromY, {directionX, directionY}, gunAngle, 2) {}
