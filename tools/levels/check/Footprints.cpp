#include "tools/levels/check/Footprints.h"

Footprint FootprintOf(PlacedKind kind) {
    switch (kind) {
        // Standing box 36..92, the knocked-down one 34..88; the picture stands
        // 87 pixels above its feet.
        case PlacedKind::AcdcMonster:
            return {34, 92, 87};
        // The tall standing box 102..140, the toppled one 81..171. The picture
        // fills the standing box, 117 pixels: the table's slabs leave no more
        // room above several towers' floors.
        case PlacedKind::TowerMonster:
            return {81, 171, 117};
        case PlacedKind::PojssonMonster:
            return {11, 51, 64};
        // The trampoline stretches high above the small body.
        case PlacedKind::BounceMonster:
            return {43, 83, 128};
        // Standing 52..77, the bonfire 40..90.
        case PlacedKind::TerrenceMonster:
            return {40, 90, 128};
        case PlacedKind::H2oMonster:
            return {12, 50, 0};
        case PlacedKind::ClimberMonster:
            return {101, 131, 0};
        case PlacedKind::HeartPickup:
            return {0, 32, 0};
        case PlacedKind::ExitZone:
            return {0, 128, 0};
    }
    return {0, 0, 0};
}

bool Walks(PlacedKind kind) {
    switch (kind) {
        case PlacedKind::AcdcMonster:
        case PlacedKind::TowerMonster:
        case PlacedKind::PojssonMonster:
        case PlacedKind::BounceMonster:
        case PlacedKind::TerrenceMonster:
            return true;
        case PlacedKind::H2oMonster:
        case PlacedKind::ClimberMonster:
        case PlacedKind::HeartPickup:
        case PlacedKind::ExitZone:
            return false;
    }
    return false;
}

const char* KindName(PlacedKind kind) {
    switch (kind) {
        case PlacedKind::AcdcMonster:
            return "AcdcMonster";
        case PlacedKind::BounceMonster:
            return "BounceMonster";
        case PlacedKind::ClimberMonster:
            return "ClimberMonster";
        case PlacedKind::H2oMonster:
            return "H2oMonster";
        case PlacedKind::PojssonMonster:
            return "PojssonMonster";
        case PlacedKind::TerrenceMonster:
            return "TerrenceMonster";
        case PlacedKind::TowerMonster:
            return "TowerMonster";
        case PlacedKind::HeartPickup:
            return "HeartPickup";
        case PlacedKind::ExitZone:
            return "ExitZone";
    }
    return "?";
}
