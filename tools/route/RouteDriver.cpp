#include "tools/route/RouteDriver.h"

#include "app/Program.h"
#include "hero/Player.h"
#include "tools/route/Gunner.h"
#include "tools/route/Lookout.h"
#include "world/ScreenState.h"

namespace {

// Escape skips the intro, then a click on the menu's start item begins play
// in frame 2; the click's button comes up in frame 3.
constexpr const char* kPrelude = "0 tap ESCAPE\n2 mouse 750 220\n2 tap LBUTTON\n";
constexpr int kFirstDrivenFrame = 4;

}  // namespace

RouteDriver::RouteDriver(std::vector<Leg> legs) : legs(std::move(legs)) {}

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
    if (current.frames >= 0)
        return legFrames >= current.frames;
    if (current.destination == Destination::Goal)
        return record.screen == ScreenState::Won;
    return record.level && *record.level != current.level;
}

void RouteDriver::Fail(const FrameRecord& record, const std::string& why) {
    failure = "frame " + std::to_string(record.frame) + ": " + why;
}

void RouteDriver::Drive(const FrameRecord& record, ProgramObjects& program) {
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
    if (!steering)
        steering.emplace(program.game.level, current.destination);
    ++legFrames;
    const Player& hero = *program.game.hero;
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
