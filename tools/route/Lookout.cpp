/*
 * Guesses how long the hero stays unhurt on a planned path. The constructor copies the boxes and
 * speeds of what can hurt him now; SafeFrames moves each box ahead in a straight line and looks
 * for the first overlap. Movements must have observed the current frame before, or the speeds are
 * out of date.
 */
#include "tools/route/Lookout.h"

#include <algorithm>

#include "app/Program.h"
#include "world/EngineReads.h"
#include "hero/Player.h"
#include "hero/Projectile.h"
#include "monsters/Monster.h"
#include "tools/route/Movements.h"

namespace {

// Room kept between the hero and a danger, for what the guess of its way
// gets wrong.
constexpr double kMargin = 6;

// A kind not listed here counts as harmful in every state.
bool HurtsAtATouch(const Monster& monster) {
    switch (monster.typeCode) {
        case MonsterCode::Heart:
        case MonsterCode::Goal:
            return false;
        case MonsterCode::Beast:  // asleep, not yet waking up
            return monster.state != 3;
        case MonsterCode::Bounce:  // lying flat, a trampoline
            return monster.state <= 1 || monster.state == 6;
        default:
            return true;
    }
}

}  // namespace

// 0.5 of immunity left gives 50 frames; a time already past gives a count of 0 or less, which
// SafeFrames takes as 0.
Lookout::Lookout(const ProgramObjects& program, const Movements& movements)
    : immuneFrames(int((program.game.hero->immuneUntil - EngineTime()) * 100)) {
    for (const Monster* monster : program.game.level.monsters) {
        if (HurtsAtATouch(*monster))
            Add(*monster, movements.Of(monster));
    }
    for (const Projectile* shot : program.game.shots) {
        // A bursting fireball has no box left.
        if (shot->hurtsHero && shot->Right() > shot->Left())
            Add(*shot, movements.Of(shot));
    }
}

template <typename Thing>
void Lookout::Add(const Thing& thing, Velocity speed) {
    dangers.push_back({double(thing.Left()), double(thing.Top()), double(thing.Right()),
                       double(thing.Bottom()), speed.x, speed.y});
}

int Lookout::SafeFrames(const std::vector<HeroBody>& path) const {
    // A path no longer than the immunity skips the loop and counts as clear throughout.
    for (size_t frame = size_t(std::max(immuneFrames, 0)); frame < path.size(); ++frame) {
        const HeroBody& hero = path[frame];
        // path[4] is the hero after 5 frames, so a left edge at 100 with speed -3 is tested there
        // as 100 - 15 - 6 = 79.
        const double ahead = double(frame + 1);
        for (const Danger& danger : dangers) {
            const double left = danger.left + danger.speedX * ahead - kMargin;
            const double right = danger.right + danger.speedX * ahead + kMargin;
            const double top = danger.top + danger.speedY * ahead - kMargin;
            const double bottom = danger.bottom + danger.speedY * ahead + kMargin;
            if (hero.Left() < right && hero.Right() > left && hero.Top() < bottom &&
                hero.Bottom() > top) {
                return int(frame);
            }
        }
    }
    return int(path.size());
}
