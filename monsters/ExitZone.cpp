#include "monsters/ExitZone.h"

#include "hero/Player.h"

namespace {
// The next landing wins.
constexpr int kWinningLanding = 9;
}  // namespace

ExitZone::ExitZone(int column, int row, Player* player)
    : Monster(column, row, column, player, MonsterCode::Goal, 0) {
    // No animations, so it draws nothing; its boxes record a frame of its own.
    for (int shown = 0; shown < 3; ++shown)
        boxes[shown] = HitBox{0, 0, 128, 60, 96, 64};
}

void ExitZone::OnHeroContact(int) {
    hero->landingCode = kWinningLanding;
}
