#include "world/Placements.h"

// Each kind gets one case here, passing the row's numbers and the hero to its
// constructor (the turn for the kinds that have one).
Monster* CreatePlacedObject(const Placement& placement, Player*) {
    switch (placement.kind) {
        default:
            return nullptr;
    }
}
