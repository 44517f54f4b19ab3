// The monsters, heart pickups and goal that every level holds: a fixed table,
// the same for every map, in the order they are created, updated and drawn.
#pragma once

#include <array>
#include <optional>

class Monster;
class Player;

enum class PlacedKind {
    AcdcMonster,
    BounceMonster,
    ClimberMonster,
    H2oMonster,
    PojssonMonster,
    TerrenceMonster,
    TowerMonster,
    HeartPickup,
    ExitZone,
};

// Column and row in tiles: the object starts at (column * kTileSize, row * kTileSize). The
// turn (in tiles) is where a patrol turns about: an x for the walkers, a row
// for the climber; kinds that do not patrol have none.
struct Placement {
    PlacedKind kind;
    int column;
    int row;
    std::optional<int> turn;
};

inline constexpr std::array<Placement, 52> kPlacements{{
    {PlacedKind::AcdcMonster, 47, 11, 51},
    {PlacedKind::AcdcMonster, 109, 39, 113},
    {PlacedKind::AcdcMonster, 70, 18, 74},
    {PlacedKind::BounceMonster, 55, 35, 59},
    {PlacedKind::BounceMonster, 94, 35, 106},
    {PlacedKind::BounceMonster, 108, 28, 112},
    {PlacedKind::BounceMonster, 104, 14, 111},
    {PlacedKind::BounceMonster, 99, 21, 104},
    {PlacedKind::BounceMonster, 60, 28, 62},
    {PlacedKind::ClimberMonster, 70, 32, 39},
    {PlacedKind::ClimberMonster, 94, 10, 15},
    {PlacedKind::ClimberMonster, 112, 18, 26},
    {PlacedKind::ClimberMonster, 50, 4, 10},
    {PlacedKind::H2oMonster, 42, 3, 50},
    {PlacedKind::H2oMonster, 61, 31, 69},
    {PlacedKind::H2oMonster, 76, 31, 78},
    {PlacedKind::H2oMonster, 61, 31, 71},
    {PlacedKind::H2oMonster, 62, 10, 67},
    {PlacedKind::H2oMonster, 104, 38, 107},
    {PlacedKind::H2oMonster, 40, 17, 40},
    {PlacedKind::H2oMonster, 67, 24, 76},
    {PlacedKind::H2oMonster, 29, 17, 29},
    {PlacedKind::H2oMonster, 106, 17, 106},
    {PlacedKind::H2oMonster, 18, 24, 23},
    {PlacedKind::PojssonMonster, 14, 42, 20},
    {PlacedKind::PojssonMonster, 17, 42, 24},
    {PlacedKind::PojssonMonster, 19, 7, 29},
    {PlacedKind::PojssonMonster, 98, 35, 107},
    {PlacedKind::PojssonMonster, 98, 35, 106},
    {PlacedKind::PojssonMonster, 65, 21, 69},
    {PlacedKind::PojssonMonster, 56, 14, 68},
    {PlacedKind::PojssonMonster, 19, 28, 33},
    {PlacedKind::PojssonMonster, 35, 28, 44},
    {PlacedKind::PojssonMonster, 57, 42, 72},
    {PlacedKind::PojssonMonster, 20, 35, 30},
    {PlacedKind::TerrenceMonster, 45, 7, std::nullopt},
    {PlacedKind::TerrenceMonster, 61, 35, std::nullopt},
    {PlacedKind::TerrenceMonster, 19, 28, std::nullopt},
    {PlacedKind::TerrenceMonster, 105, 21, std::nullopt},
    {PlacedKind::TerrenceMonster, 84, 14, std::nullopt},
    {PlacedKind::TerrenceMonster, 69, 28, std::nullopt},
    {PlacedKind::TerrenceMonster, 105, 42, std::nullopt},
    {PlacedKind::TowerMonster, 35, 7, 40},
    {PlacedKind::TowerMonster, 57, 7, 65},
    {PlacedKind::TowerMonster, 16, 14, 27},
    {PlacedKind::TowerMonster, 82, 28, 91},
    {PlacedKind::HeartPickup, 3, 18, std::nullopt},
    {PlacedKind::HeartPickup, 67, 26, std::nullopt},
    {PlacedKind::HeartPickup, 3, 4, std::nullopt},
    {PlacedKind::HeartPickup, 16, 26, std::nullopt},
    {PlacedKind::ExitZone, 117, 4, std::nullopt},
    {PlacedKind::HeartPickup, 8, 17, std::nullopt},
}};

// A new object for one row of the table, built with the hero.
Monster* CreatePlacedObject(const Placement& placement, Player* hero);
