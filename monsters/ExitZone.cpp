#include "monsters/ExitZone.h"

#include "hero/Player.h"

namespace {
// The next landing wins.
constexpr int kWinningLanding = 9;
}  // namespace

ExitZone::ExitZone(int column, int row, Player* hero)
    : Monster(column, row, column, hero, MonsterCode::Goal, 0) {
    // No animations, so it draws nothing; its boxes record a frame of its own.
    for (int state = 0; state < 3; ++state)
        boxes[state] = HitBox{0, 0, 128, 60, 96, 64};
}

void ExitZone::OnHeroContact(int) {
    hero->landingCode = kWinningLanding;
}
