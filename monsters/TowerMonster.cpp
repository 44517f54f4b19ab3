/*
 * Gives BeastMonster the tower's six sheets and its measurements; all behaviour beyond the kind's
 * name comes from that base class.
 */
#include "monsters/TowerMonster.h"

#include "assets/TextureContainer.h"

TowerMonster::TowerMonster(int column, int row, int turnColumn, Player* player)
    : BeastMonster(column, row, turnColumn, player,
                   {{Sheet::TowerStanding, Sheet::TowerWalking, Sheet::TowerFalling,
                     Sheet::TowerDead, Sheet::TowerShaking, Sheet::TowerRising},
                    256,
                    {102, -117, 38, 115},
                    {81, -40, 90, 40}}) {}
