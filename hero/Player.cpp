#include "hero/Player.h"

#include "world/Level.h"

Player::Player(TextureContainer* catalogue, Level* level, GameSounds* sounds,
               std::vector<Projectile*>* shots)
    : catalogue(catalogue),
      level(level),
      monsters(&level->monsters),
      sounds(sounds),
      shots(shots) {}

Player::~Player() = default;

int Player::Left() const {
    return int(x + boxes[state].left);
}
int Player::Right() const {
    return Left() + boxes[state].width;
}
int Player::Top() const {
    return int(y + boxes[state].top);
}
int Player::Bottom() const {
    return Top() + boxes[state].height;
}
void Player::SetLeft(int v) {
    x = v - boxes[state].left;
}
void Player::SetTop(int v) {
    y = v - boxes[state].top;
}
