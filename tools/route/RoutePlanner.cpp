/*
 * Finds the hero's way with a shortest-path search whose edges are simulated moves. WayFrom tries
 * every move from the hero's real body, and Search then repeats this from each stand reached,
 * cheapest first, and reads the way back from its tables. Each move is played frame by frame
 * through HeroMotion: Walk or Jump gives the first frame, Fly the rest, and Judge says after each
 * frame whether it is over. Follow replays chosen moves with the same key pattern, so its bodies
 * match what the search assumed.
 */
#include "tools/route/RoutePlanner.h"

#include <cstdint>
#include <limits>
#include <queue>

#include "tools/levels/check/HeroReach.h"
#include "world/Level.h"
#include "world/Tile.h"

namespace {

// Longer than any fall through a map of the size the placements need.
constexpr int kLongestFlight = 1200;
constexpr int kUnreached = std::numeric_limits<int>::max();
// What a jump costs beyond its frames: walking is as quick on the flat, and
// he can stop and look while he walks.
constexpr int kJumpCost = 10;

// The comparisons are strict, so a box whose side only equals the goal's does not touch it.
bool TouchesGoal(const HeroBody& hero) {
    const Area& goal = HeroReach::kGoal;
    return hero.Left() < goal.right && hero.Right() > goal.left && hero.Top() < goal.bottom &&
           hero.Bottom() > goal.top;
}

// A move of one frame, or the start of one that flies on with the arrow held.
Move Keys(int direction, bool jump) {
    Move move;
    move.direction = direction;
    move.jump = jump;
    move.flightDirection = direction;
    return move;
}

}  // namespace

RoutePlanner::RoutePlanner(const Level& map, Destination target)
    : level(map), motion(map), destination(target) {}

std::optional<Move> RoutePlanner::JumpFrom(const HeroBody& hero, int direction) const {
    const Result jump = Jump(hero, direction);
    if (jump.outcome == Outcome::Nowhere)
        return std::nullopt;
    return jump.move;
}

// The path is shorter than the given number of frames when the moves run out first. A move with
// direction 1, flightDirection 0 and 3 frames is stepped with the arrows 1, 0, 0.
std::vector<HeroBody> RoutePlanner::Follow(HeroBody hero, const Move* first, const Move* last,
                                           int frames) const {
    std::vector<HeroBody> path;
    for (const Move* move = first; move != last; ++move) {
        for (int frame = 0; frame < move->frames; ++frame) {
            if (int(path.size()) == frames)
                return path;
            const bool starts = frame == 0;
            motion.Step(hero, starts ? move->direction : move->flightDirection,
                        starts && move->jump);
            path.push_back(hero);
        }
    }
    return path;
}

Stand RoutePlanner::StandOf(const HeroBody& hero) {
    return {hero.Left(), (hero.Bottom() + 1) / kTileSize};
}

HeroBody RoutePlanner::StandingAt(Stand stand) {
    HeroBody hero;
    hero.SetLeft(stand.left);
    hero.SetTop(kTileSize * stand.row - HeroBody::kBoxHeight - 1);
    hero.vy = 1;
    hero.airborne = false;
    return hero;
}

// Row by row, with one place more than the map's pixel width because InMap lets left equal that
// width. If tiles were 32 pixels and the map 2 tiles wide, a row would take 65 places and the
// stand {5, 3} would get 3 * 65 + 5 = 200.
size_t RoutePlanner::IndexOf(Stand stand) const {
    return size_t(stand.row) * (size_t(level.width) * kTileSize + 1) + size_t(stand.left);
}

// The order matters: touching the goal is judged before falling out and before standing, so on the
// way to the right end a landing in the goal's box is refused and not taken as a stand.
RoutePlanner::Outcome RoutePlanner::Judge(const HeroBody& hero, Motion step) const {
    if (step == Motion::RightEnd)
        return destination == Destination::RightEnd ? Outcome::Arrives : Outcome::Nowhere;
    if (TouchesGoal(hero))
        return destination == Destination::Goal ? Outcome::Arrives : Outcome::Nowhere;
    if (step == Motion::FellOut)
        return Outcome::Nowhere;
    return OnFloor(hero) ? Outcome::Stands : Outcome::Flying;
}

bool RoutePlanner::OnFloor(const HeroBody& hero) {
    // Off the ground counts as on it a few pixels above a floor, where a
    // fall has not yet ended.
    return !hero.airborne && (hero.Bottom() + 1) % kTileSize == 0;
}

// The move comes in with its first frame already counted, so a landing in the first step here
// makes it 2 frames long. A flight that reaches kLongestFlight is given up as Nowhere, which also
// ends the loop for a body that never lands.
RoutePlanner::Result RoutePlanner::Fly(HeroBody hero, Move move) const {
    for (; move.frames < kLongestFlight; ++move.frames) {
        const Outcome outcome = Judge(hero, motion.Step(hero, move.flightDirection, false));
        if (outcome != Outcome::Flying) {
            move.frames += 1;
            return Ended(outcome, hero, move);
        }
    }
    return {Outcome::Nowhere, move};
}

RoutePlanner::Result RoutePlanner::Ended(Outcome outcome, const HeroBody& hero, Move move) {
    move.ends = StandOf(hero);
    return {outcome, move};
}

std::vector<RoutePlanner::Result> RoutePlanner::MovesFrom(const HeroBody& start) const {
    std::vector<Result> results;
    for (int direction : {-1, 0, 1}) {
        // In the air the arrows steer him; standing still gets him nowhere.
        if (direction != 0 || start.airborne)
            Walk(start, direction, results);
        if (!start.airborne)
            results.push_back(Jump(start, direction));
    }
    return results;
}

void RoutePlanner::Walk(const HeroBody& start, int direction, std::vector<Result>& results) const {
    HeroBody hero = start;
    Move move = Keys(direction, false);
    const Outcome outcome = Judge(hero, motion.Step(hero, direction, false));
    if (outcome != Outcome::Flying) {
        results.push_back(Ended(outcome, hero, move));
        return;
    }
    results.push_back(Fly(hero, move));
    // Off an edge: on with the arrow held, or straight down.
    if (!start.airborne && direction != 0) {
        // The first frame keeps its direction, since that is what takes him over the edge; only
        // the fall after it changes.
        move.flightDirection = 0;
        results.push_back(Fly(hero, move));
    }
}

RoutePlanner::Result RoutePlanner::Jump(const HeroBody& start, int direction) const {
    HeroBody hero = start;
    const Move move = Keys(direction, true);
    const Outcome outcome = Judge(hero, motion.Step(hero, direction, true));
    return outcome == Outcome::Flying ? Fly(hero, move) : Ended(outcome, hero, move);
}

// A search by frames from the hero: each stand keeps the move that reached it
// first and the stand that move started from.
class RoutePlanner::Search {
  public:
    // Marks a move made from the hero's own body, which may be in the air and so has no stand to
    // index.
    static constexpr uint32_t kFromHero = std::numeric_limits<uint32_t>::max();

    explicit Search(const RoutePlanner& owner)
        : planner(owner),
          frames(Stands(), kUnreached),
          from(Stands(), kFromHero),
          reachedBy(Stands()) {}

    // A jump of 40 frames from a stand reached at 100 costs 100 + 40 + 10 = 150. On a tie the move
    // found first stays.
    void Consider(const Result& result, int startFrames, uint32_t start) {
        const int total = startFrames + result.move.frames + (result.move.jump ? kJumpCost : 0);
        if (result.outcome == Outcome::Arrives && total < arrivalFrames) {
            arrivalFrames = total;
            arrivalFrom = start;
            arrival = result.move;
        }
        // Must come before IndexOf, as a stand outside the map would index past the tables or into
        // another row.
        if (result.outcome != Outcome::Stands || !planner.InMap(result.move.ends))
            return;
        const size_t index = planner.IndexOf(result.move.ends);
        if (total < frames[index]) {
            frames[index] = total;
            from[index] = start;
            reachedBy[index] = result.move;
            queue.push({total, uint32_t(index)});
        }
    }

    // Goes on from the nearest stand not gone on from yet, until none is
    // nearer than the destination.
    void Run() {
        // Every move costs at least one frame, so once the nearest stand is no nearer than the
        // arrival, nothing left can beat it.
        while (!queue.empty() && queue.top().first < arrivalFrames) {
            const auto [startFrames, index] = queue.top();
            queue.pop();
            // A stand found again by a quicker way is queued twice. If it was queued at 150 and
            // then at 120, the entry of 150 no longer matches and is dropped.
            if (startFrames != frames[index])
                continue;
            for (const Result& result : planner.MovesFrom(StandingAt(reachedBy[index].ends)))
                Consider(result, startFrames, index);
        }
    }

    std::vector<Move> Way() const {
        std::vector<Move> way;
        if (arrivalFrames == kUnreached)
            return way;
        way.push_back(arrival);
        for (uint32_t index = arrivalFrom; index != kFromHero; index = from[index])
            way.push_back(reachedBy[index]);
        return {way.rbegin(), way.rend()};
    }

  private:
    // The first index past row level.height, the last row InMap allows.
    size_t Stands() const { return planner.IndexOf({0, planner.level.height + 1}); }

    using Entry = std::pair<int, uint32_t>;
    // Has to stay declared before the tables: they are sized through Stands(), which reads it, and
    // members are initialized in the order of declaration.
    const RoutePlanner& planner;
    std::vector<int> frames;
    std::vector<uint32_t> from;
    std::vector<Move> reachedBy;
    std::priority_queue<Entry, std::vector<Entry>, std::greater<>> queue;
    int arrivalFrames = kUnreached;
    uint32_t arrivalFrom = kFromHero;
    Move arrival;
};

bool RoutePlanner::InMap(Stand stand) const {
    return stand.row >= 0 && stand.row <= level.height && stand.left >= 0 &&
           stand.left <= level.width * kTileSize;
}

std::vector<Move> RoutePlanner::WayFrom(const HeroBody& hero) const {
    Search search(*this);
    for (const Result& result : MovesFrom(hero))
        search.Consider(result, 0, Search::kFromHero);
    search.Run();
    return search.Way();
}
