/*
 * Turns one row of the placement table into a newly allocated object, returned as a Monster
 * pointer so that patrols, pickups and the goal can share the level's one list, which owns and
 * later deletes them.
 */
#include "world/Placements.h"

#include "monsters/AcdcMonster.h"
#include "monsters/BounceMonster.h"
#include "monsters/ClimberMonster.h"
#include "monsters/ExitZone.h"
#include "monsters/H2oMonster.h"
#include "monsters/HeartPickup.h"
#include "monsters/PojssonMonster.h"
#include "monsters/TerrenceMonster.h"
#include "monsters/TowerMonster.h"

// Each kind gets one case here, passing the row's numbers and the hero to its
// constructor (the turn for the kinds that have one).
Monster* CreatePlacedObject(const Placement& placement, Player* hero) {
    const int column = placement.column;
    const int row = placement.row;
    // The fallback only gives turn a value for rows without one; the kinds listed that way are
    // built without it. For a climber the number is a row: 50, 4, 10 starts at row 4 and turns at
    // row 10.
    const int turn = placement.turn.value_or(column);
    switch (placement.kind) {
        case PlacedKind::AcdcMonster:
            return new AcdcMonster(column, row, turn, hero);
        case PlacedKind::BounceMonster:
            return new BounceMonster(column, row, turn, hero);
        case PlacedKind::ClimberMonster:
            return new ClimberMonster(column, row, turn, hero);
        case PlacedKind::H2oMonster:
            return new H2oMonster(column, row, turn, hero);
        case PlacedKind::PojssonMonster:
            return new PojssonMonster(column, row, turn, hero);
        case PlacedKind::TerrenceMonster:
            return new TerrenceMonster(column, row, hero);
        case PlacedKind::TowerMonster:
            return new TowerMonster(column, row, turn, hero);
        case PlacedKind::HeartPickup:
            return new HeartPickup(column, row, hero);
        case PlacedKind::ExitZone:
            return new ExitZone(column, row, hero);
    }
    // Reached only by a kind outside the enumeration; Level::Load skips a null result.
    return nullptr;
}
