/*
 * Sets up what the monsters' shots share. The constructor borrows the hero's pointers; a kind's
 * constructor then calls AddState once per state, in state order, since state indexes both boxes
 * and animations.
 */
#include "monsters/MonsterShot.h"

#include "assets/TextureContainer.h"
#include "hero/Player.h"
#include "hero/SheetAnimation.h"
#include "monsters/Monster.h"
#include "platform/hgeanim.h"
#include "world/EngineReads.h"

MonsterShot::MonsterShot(Player* hero, int atX, int atY, int hitDamage, bool inFront) {
    player = hero;
    catalogue = hero->catalogue;
    level = hero->level;
    sounds = hero->sounds;
    weapon = hero->weapon;
    x = atX;
    y = atY;
    damage = hitDamage;
    drawInFront = inFront;
    // State 1 is the impact in both kinds: Bursting for the fireball, Lying for the poison.
    impactState = 1;
    hurtsHero = true;
    hurtsMonsters = false;
}

void MonsterShot::AddState(int sheet, float hotX, float hotY, const BoxSpec& box) {
    const AnimationSheet& frames = catalogue->Get(sheet);
    hgeAnimation* animation = NewAnimation(frames, float(frames.fps));
    animation->SetHotSpot(hotX, hotY);
    animation->Play();
    // Stored before the push, while size() is still the new state's index.
    boxes[animations.size()] =
        HitBox{box.left, box.top, box.width, box.height, frames.frameWidth, frames.frameHeight};
    animations.push_back(animation);
}

void MonsterShot::AdvanceAnimation(float dt) {
    animations[size_t(state)]->Update(dt);
}

void MonsterShot::HurtHero(int side, int attackerX) {
    if (EngineTime() > player->immuneUntil)
        player->TakeHit(side, Monster::kHurtImmunity, Monster::kHurtDamage, attackerX);
}
