// Plays the real program through the replay runner's inspect hook, from the
// menu's start on: steers the hero along each leg of a route, shoots the
// monsters in his way, and writes every input it gives as a replay script.
// The game is deterministic, so the script replays the very same game.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "tools/replay/Replay.h"
#include "tools/route/Movements.h"
#include "tools/route/ScriptHands.h"
#include "tools/route/Steering.h"

struct Leg {
    std::string level;
    Destination destination;
    // Frames to play of the leg before it counts as done; negative: until
    // the destination is reached.
    int frames = -1;
};

class RouteDriver {
  public:
    explicit RouteDriver(std::vector<Leg> route);

    // What gets the program from start-up into play.
    static Script Prelude();
    // The inspect hook's work.
    void Drive(const FrameRecord& record, ProgramObjects& program);

    bool Done() const { return leg == legs.size(); }
    // Why the route could not be played; empty while it can.
    const std::string& Failure() const { return failure; }
    // The prelude and every input given since.
    std::string ScriptText() const;
    // A line for each hit the hero took: where, and what was nearest.
    const std::string& Hits() const { return hits; }

  private:
    // Whether the frame just run ended the current leg.
    bool LegEnded(const FrameRecord& record) const;
    void Fail(const FrameRecord& record, const std::string& why);
    void NoteHits(const FrameRecord& record, const ProgramObjects& program);

    std::vector<Leg> legs;
    size_t leg = 0;
    int legFrames = 0;
    std::optional<Steering> steering;
    Movements movements;
    ScriptHands hands;
    std::string failure;
    int health = 0;  // the hero's, a frame ago
    std::string hits;
};
