/*
 * Supplies only the looks, with the sheets in the order of the base's states; movement, biting and
 * recovery come from BeastMonster.
 */
#include "monsters/AcdcMonster.h"

#include "assets/TextureContainer.h"

AcdcMonster::AcdcMonster(int column, int row, int turnColumn, Player* player)
    : BeastMonster(column, row, turnColumn, player,
                   {{Sheet::AcdcWaiting, Sheet::AcdcGallop, Sheet::AcdcHit, Sheet::AcdcSleep,
                     Sheet::AcdcBlink, Sheet::AcdcRise},
                    87,
                    {36, -68, 56, 69},
                    {34, -46, 54, 47}}) {}
