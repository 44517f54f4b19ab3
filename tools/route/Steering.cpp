#include "tools/route/Steering.h"

#include "hero/Player.h"
#include "platform/hge.h"
#include "tools/route/ScriptHands.h"

namespace {
// Plans from the same place in a row that leave him there: something the map
// does not show, a monster lying in the way, blocks the move.
constexpr int kBlockedPlans = 3;
// How far beyond the move he is about to make he looks, and how long he
// waits at most for the way to clear.
constexpr int kLookBeyond = 30;
constexpr int kLongestWait = 500;
}  // namespace

HeroBody BodyOf(const Player& hero) {
    HeroBody body;
    body.x = hero.x;
    body.y = hero.y;
    body.vx = hero.vx;
    body.vy = hero.vy;
    body.airborne = hero.airborne;
    return body;
}

Steering::Steering(const Level& level, Destination destination) : planner(level, destination) {}

const Move* Steering::Current() const {
    return played > 0 && next < way.size() ? &way[next] : nullptr;
}

void Steering::Give(ScriptHands& hands, int direction, bool jump) {
    hands.Hold(HGEK_LEFT, direction < 0);
    hands.Hold(HGEK_RIGHT, direction > 0);
    hands.Hold(HGEK_UP, jump);
}

bool Steering::Continue(const Player& hero, ScriptHands& hands) {
    const Move& move = way[next];
    const bool landed = played > 1 && !hero.airborne;
    if (played < move.frames && !landed) {
        Give(hands, move.flightDirection, false);
        ++played;
        return true;
    }
    played = 0;
    const HeroBody body = BodyOf(hero);
    if (!hero.staggered && RoutePlanner::OnFloor(body) && RoutePlanner::StandOf(body) == move.ends)
        ++next;
    else
        way.clear();
    return false;
}

void Steering::Plan(const Player& hero) {
    const HeroBody body = BodyOf(hero);
    way = planner.WayFrom(body);
    next = 0;
    lost = way.empty();
    const bool blocked = !body.airborne && body.x == lastPlanned.x && body.y == lastPlanned.y;
    blockedPlans = blocked ? blockedPlans + 1 : 0;
    lastPlanned = body;
    if (lost || blockedPlans < kBlockedPlans)
        return;
    // Over it, or onto it, and ask again from there.
    if (const std::optional<Move> hop = planner.JumpFrom(body, way.front().flightDirection))
        Take(*hop);
    blockedPlans = 0;
}

void Steering::Take(const Move& move) {
    way = {move};
    next = 0;
}

bool Steering::Choose(const Player& hero, const Harm& harm) {
    const HeroBody body = BodyOf(hero);
    const int lookAhead = way[next].frames + kLookBeyond;
    const std::vector<HeroBody> ahead =
        planner.Follow(body, &way[next], way.data() + way.size(), lookAhead);
    const int aheadSafe = harm(ahead);
    if (aheadSafe == int(ahead.size())) {
        waited = 0;
        return true;
    }
    // Else a jump that keeps clear, toward where the way goes, straight up or
    // back; else a wait that does, up to a while; else whatever keeps him out
    // of harm longest.
    const int heading = ahead.back().x > body.x ? 1 : ahead.back().x < body.x ? -1 : 0;
    std::optional<Move> bestJump;
    int bestJumpSafe = -1;
    for (int direction : {heading, 0, -heading}) {
        const std::optional<Move> jump = planner.JumpFrom(body, direction);
        if (!jump)
            continue;
        const std::vector<HeroBody> flight = planner.Follow(body, &*jump, &*jump + 1, jump->frames);
        const int safe = harm(flight);
        if (safe == int(flight.size())) {
            waited = 0;
            Take(*jump);
            return true;
        }
        if (safe > bestJumpSafe) {
            bestJump = jump;
            bestJumpSafe = safe;
        }
    }
    const int staySafe =
        waited < kLongestWait ? harm(std::vector<HeroBody>(size_t(lookAhead), body)) : -1;
    if (staySafe == lookAhead || (staySafe > aheadSafe && staySafe >= bestJumpSafe)) {
        ++waited;
        return false;
    }
    waited = 0;
    if (bestJump && bestJumpSafe > aheadSafe)
        Take(*bestJump);
    return true;
}

void Steering::Steer(const Player& hero, ScriptHands& hands, const Harm& harm) {
    if (Current() && Continue(hero, hands))
        return;
    if (hero.staggered) {
        Give(hands, 0, false);
        return;
    }
    if (next >= way.size())
        Plan(hero);
    if (lost || (!hero.airborne && !Choose(hero, harm))) {
        Give(hands, 0, false);
        return;
    }
    const Move& move = way[next];
    Give(hands, move.direction, move.jump);
    played = 1;
}
