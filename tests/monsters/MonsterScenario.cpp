/*
 * Builds a level, plays it through the real program and searches the recorded frames. The map is
 * written out before the run starts; during it, the placement choices decide which monsters stay,
 * and the hands press keys and move the mouse of the headless platform, whose state all callers
 * share. The frame searches work on the finished run, so they can look at frames in any order.
 */
#include "tests/monsters/MonsterScenario.h"

#include <algorithm>

#include "app/Program.h"
#include "hero/Player.h"
#include "monsters/Monster.h"
#include "platform/headless.h"
#include "world/Camera.h"

ScenarioMap::ScenarioMap(int columns, int rows)
    : cells(size_t(rows), std::string(size_t(columns), '.')) {}

// A block reaching outside the map throws from at() instead of being clipped.
ScenarioMap& ScenarioMap::Solid(int fromColumn, int toColumn, int fromRow, int toRow) {
    for (int row = fromRow; row <= toRow; ++row) {
        for (int column = fromColumn; column <= toColumn; ++column)
            cells.at(size_t(row)).at(size_t(column)) = '#';
    }
    return *this;
}

FixtureLevel ScenarioMap::Level() const {
    FixtureLevel level;
    level.collision = cells;
    return level;
}

void Hands::NextFrame() {
    if (firing)
        headless::SetKey(HGEK_LBUTTON, false);
    firing = false;
}

void Hands::Hold(int key) {
    headless::SetKey(key, true);
}

void Hands::Release(int key) {
    headless::SetKey(key, false);
}

// Undoes the camera to get from world to screen, with y a further 128 down: with the camera at
// (1000, 64), the world point (1600, 300) is pointed at as (600, 364).
void Hands::FireAt(const ProgramObjects& program, double worldX, double worldY) {
    const Player& hero = *program.game.hero;
    const Level& level = program.game.level;
    const Camera camera = CameraFor(hero.x, hero.y, level.width, level.height);
    headless::SetMouse(float(worldX - camera.x), float(worldY - camera.y + 128));
    headless::SetKey(HGEK_LBUTTON, true);
    firing = true;
}

// Matches where the monster started, not where it is now, so the answer holds while it moves. The
// placement is copied into the closure, but its kind stays a pointer and must outlive it, as a
// literal does.
MonsterChoice Placed(const PlacedObject& placed) {
    return [placed](const Monster& monster) {
        return monster.KindName() == std::string(placed.kind) && monster.startX == placed.X() &&
               monster.startY == placed.Y() &&
               (!placed.turn || monster.turn == *placed.turn * double(kTileSize));
    };
}

// With no choices, nothing matches.
MonsterChoice AnyOf(std::vector<MonsterChoice> choices) {
    return [choices = std::move(choices)](const Monster& monster) {
        return std::any_of(choices.begin(), choices.end(),
                           [&](const MonsterChoice& choice) { return choice(monster); });
    };
}

// Both level names get the same map, so loading either gives the scenario's.
PlayRun MonsterScenario::Play(const ScenarioMap& map, int lastPlayFrame,
                              const PlayFixture::Options& options) {
    data.WriteLevel("level01", map.Level());
    data.WriteLevel("test02", map.Level());
    return data.Play(PlayScript(), lastPlayFrame, options);
}

std::optional<ObjectRecord> MonsterScenario::Find(const std::vector<ObjectRecord>& objects,
                                                  const std::string& kind) {
    for (const ObjectRecord& object : objects) {
        if (object.kind == kind)
            return object;
    }
    return std::nullopt;
}

int MonsterScenario::FirstFrame(const PlayRun& run, int from, int last,
                                const std::function<bool(const FrameRecord&)>& test) {
    for (int frame = from; frame <= last; ++frame) {
        if (test(run.Frame(frame)))
            return frame;
    }
    return -1;
}

// Counts repeats within the frame, so a sound started twice gives 2.
int MonsterScenario::Plays(const FrameRecord& frame, const std::string& sound) {
    return int(std::count(frame.sounds.begin(), frame.sounds.end(), sound));
}

int MonsterScenario::Plays(const PlayRun& run, int first, int last, const std::string& sound) {
    int plays = 0;
    for (int frame = first; frame <= last; ++frame)
        plays += Plays(run.Frame(frame), sound);
    return plays;
}
