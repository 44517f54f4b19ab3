#include "monsters/HeartPickup.h"

#include <algorithm>

#include "assets/TextureContainer.h"
#include "hero/Player.h"
#include "world/EngineReads.h"

HeartPickup::HeartPickup(int column, int row, Player* player)
    : Monster(column, row, column, player, MonsterCode::Heart, Available) {
    // The box is the square above the point, the picture the one below it.
    const BoxSpec box{0, -32, 32, 32};
    BuildAnimations({Sheet::HeartPulse, Sheet::HeartPulse}, 0, 0, {box, box});
}

void HeartPickup::OnHeroContact(int) {
    if (state != Available)
        return;
    hero->health = std::min(hero->health + 1, kMaxHealth);
    state = Taken;
}

bool HeartPickup::Update() {
    AdvanceAnimation();
    return !(EngineTime() > timer && state == Taken);
}
