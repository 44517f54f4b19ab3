/*
 * Plays a route leg by leg, deciding after each frame what the hands do in the next. Drive takes
 * the frame's record, moves to the next leg when LegEnded says so, then lets the steering and the
 * gun set the input, with a Lookout judging the paths. It does nothing more once the legs are done
 * or Fail has set a reason. The input gathered this way, put after the prelude, makes up the
 * script of the run.
 */
#include "tools/route/RouteDriver.h"

#include <algorithm>

#include "app/Program.h"
#include "hero/Player.h"
#include "hero/Projectile.h"
#include "monsters/Monster.h"
#include "tools/route/Gunner.h"
#include "tools/route/Lookout.h"
#include "world/ScreenState.h"
#include "world/Tile.h"

namespace {

// Escape skips the intro, then a click on the menu's start item begins play
// in frame 2; the click's button comes up in frame 3.
constexpr const char* kPrelude = "0 tap ESCAPE\n2 mouse 750 220\n2 tap LBUTTON\n";
constexpr int kFirstDrivenFrame = 4;

// How far apart two boxes are, 0 when they overlap.
template <typename A, typename B>
int Gap(const A& a, const B& b) {
    // The larger of the two distances counts: 30 across and 10 up or down gives 30. Overlapping
    // sides make negative differences, which the 0 cuts off.
    const int across = std::max({0, a.Left() - b.Right(), b.Left() - a.Right()});
    const int upDown = std::max({0, a.Top() - b.Bottom(), b.Top() - a.Bottom()});
    return std::max(across, upDown);
}

// The kind of monster or monster's shot nearest the hero.
std::string NearestHarm(const ProgramObjects& program) {
    const Player& hero = *program.game.hero;
    std::string nearest = "?";
    int nearestGap = 0;
    // On equal gaps the first one considered stays, so a monster wins over a shot.
    auto consider = [&](const char* kind, int gap) {
        if (nearest == "?" || gap < nearestGap) {
            nearest = kind;
            nearestGap = gap;
        }
    };
    for (const Monster* monster : program.game.level.monsters) {
        if (monster->typeCode != MonsterCode::Heart && monster->typeCode != MonsterCode::Goal)
            consider(monster->KindName(), Gap(*monster, hero));
    }
    for (const Projectile* shot : program.game.shots) {
        if (shot->hurtsHero)
            consider(shot->KindName(), Gap(*shot, hero));
    }
    return nearest;
}

}  // namespace

RouteDriver::RouteDriver(std::vector<Leg> route) : legs(std::move(route)) {}

Script RouteDriver::Prelude() {
    Script script;
    std::string error;
    ParseScript(kPrelude, script, error);
    return script;
}

std::string RouteDriver::ScriptText() const {
    return kPrelude + hands.Script();
}

bool RouteDriver::LegEnded(const FrameRecord& record) const {
    const Leg& current = legs[leg];
    // A leg with a frame count ends by that count alone, whatever the screen or level.
    if (current.frames >= 0)
        return legFrames >= current.frames;
    if (current.destination == Destination::Goal)
        return record.screen == ScreenState::Won;
    // Having no level loaded does not end the leg; only a different level's name does.
    return record.level && *record.level != current.level;
}

void RouteDriver::Fail(const FrameRecord& record, const std::string& why) {
    failure = "frame " + std::to_string(record.frame) + ": " + why;
}

void RouteDriver::NoteHits(const FrameRecord& record, const ProgramObjects& program) {
    const Player& hero = *program.game.hero;
    if (hero.health < health) {
        // The level can be read without a check because Drive has already matched it against the
        // leg's.
        hits += "frame " + std::to_string(record.frame) + ", " + *record.level +
                ": hurt at column " + std::to_string(hero.Left() / kTileSize) + ", row " +
                std::to_string(hero.Bottom() / kTileSize) + " by the " + NearestHarm(program) +
                "\n";
    }
    health = hero.health;
}

void RouteDriver::Drive(const FrameRecord& record, ProgramObjects& program) {
    // The record of frame 3 is the first one used, as it sets the input of frame 4; the frames
    // before belong to the prelude.
    if (Done() || !failure.empty() || record.frame + 1 < kFirstDrivenFrame)
        return;
    hands.BeginFrame(record.frame + 1);
    if (record.screen == ScreenState::GameOver)
        return Fail(record, "the hero has lost his last heart");
    if (LegEnded(record)) {
        ++leg;
        legFrames = 0;
        steering.reset();
        if (Done())
            return hands.ReleaseAll();
    }
    const Leg& current = legs[leg];
    if (record.level != current.level)
        return Fail(record, "play is not in " + current.level);
    if (!steering) {
        steering.emplace(program.game.level, current.destination);
        // Taken anew for each leg, so that a change of health between legs is not noted as a hit.
        health = program.game.hero->health;
    }
    NoteHits(record, program);
    ++legFrames;
    const Player& hero = *program.game.hero;
    // The speeds must be brought up to date before the Lookout copies them and Shoot aims by them.
    movements.Observe(program);
    const Lookout lookout(program, movements);
    steering->Steer(hero, hands,
                    [&](const std::vector<HeroBody>& path) { return lookout.SafeFrames(path); });
    if (steering->Lost()) {
        return Fail(record, "no way on from (" + std::to_string(hero.Left()) + ", " +
                                std::to_string(hero.Bottom()) + ")");
    }
    Shoot(program, movements, hands);
}
