// End-to-end runs of the monsters in the real program. The placed objects are
// the same in every map, so each scenario keeps the few it is about, takes out
// the rest, and draws a map around them.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "tests/support/PlayFixture.h"
#include "world/Tile.h"

// A map of free cells with solid blocks cut in.
class ScenarioMap {
  public:
    ScenarioMap(int columns, int rows);

    // Columns and rows inclusive.
    ScenarioMap& Solid(int fromColumn, int toColumn, int fromRow, int toRow);
    FixtureLevel Level() const;

  private:
    std::vector<std::string> cells;
};

struct ProgramObjects;

// A player's hands during a run, driven from the inspect hook: what it does
// after one frame applies to the next, as the script's events would.
class Hands {
  public:
    // Call first in every inspect: lets go of the fire button pressed the
    // frame before, so that every shot is a press of its own.
    void NextFrame();
    void Hold(int key);
    void Release(int key);
    // Points at a world point through the camera and fires.
    void FireAt(const ProgramObjects& program, double worldX, double worldY);

  private:
    bool firing = false;
};

// One row of the placement table that a scenario keeps: its class name, its
// tile, and its turn (in tiles) where two rows share a tile. The object
// starts at the tile's top-left corner.
struct PlacedObject {
    const char* kind;
    int column, row;
    std::optional<int> turn = std::nullopt;

    constexpr int X() const { return column * kTileSize; }
    constexpr int Y() const { return row * kTileSize; }
};

using MonsterChoice = std::function<bool(const Monster&)>;
// The object of that row.
MonsterChoice Placed(const PlacedObject& placed);
MonsterChoice AnyOf(std::vector<MonsterChoice> choices);

class MonsterScenario : public ::testing::Test {
  protected:
    // Play on the map, from the menu's start on, driven by the options'
    // inspect hook.
    PlayRun Play(const ScenarioMap& map, int lastPlayFrame, const PlayFixture::Options& options);

    // The first traced object of that kind, in list order.
    static std::optional<ObjectRecord> Find(const std::vector<ObjectRecord>& objects,
                                            const std::string& kind);
    // The first frame of play from the given one on that passes the test; -1
    // when none does.
    static int FirstFrame(const PlayRun& run, int from, int last,
                          const std::function<bool(const FrameRecord&)>& test);
    static int Plays(const FrameRecord& frame, const std::string& sound);
    // Plays of the sound over the frames of play from first to last.
    static int Plays(const PlayRun& run, int first, int last, const std::string& sound);

    PlayFixture data;
};
