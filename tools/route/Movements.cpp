/*
 * Works out speeds by comparing positions in two successive observations. Observe builds the new
 * table of places, takes the differences from the last one and then replaces it; Of only looks up.
 * Objects are known by address alone, and the stored pointers are never followed.
 */
#include "tools/route/Movements.h"

#include <cmath>

#include "app/Program.h"
#include "hero/Projectile.h"
#include "monsters/Monster.h"

namespace {
// Nothing moves this far in a frame: a new object where a freed one was.
constexpr double kLongestStep = 40;
}  // namespace

void Movements::Observe(const ProgramObjects& program) {
    std::map<const void*, Place> places;
    for (const Monster* monster : program.game.level.monsters)
        places[monster] = {monster->x, monster->y};
    for (const Projectile* shot : program.game.shots)
        places[shot] = {shot->x, shot->y};
    velocities.clear();
    for (const auto& [object, place] : places) {
        const auto last = lastPlaces.find(object);
        if (last == lastPlaces.end())
            continue;
        // From x 200 to x 197 gives -3. A step of 40 or more on either axis stores no speed, so Of
        // reports the object as still.
        const Velocity step{place.x - last->second.x, place.y - last->second.y};
        if (std::abs(step.x) < kLongestStep && std::abs(step.y) < kLongestStep)
            velocities[object] = step;
    }
    lastPlaces = std::move(places);
}

Velocity Movements::Of(const void* object) const {
    const auto found = velocities.find(object);
    return found == velocities.end() ? Velocity{} : found->second;
}
