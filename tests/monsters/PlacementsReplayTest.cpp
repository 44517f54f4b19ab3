// Every placed object in play on a map far smaller than the placements reach.
#include "app/Program.h"
#include "tests/monsters/MonsterScenario.h"
#include "world/Placements.h"

namespace {

class PlacementsReplayTest : public MonsterScenario {};

// Most objects stand outside the grid, where their probes find nothing; they
// live on for twenty seconds while the hero walks and shoots about.
TEST_F(PlacementsReplayTest, AllFiftyTwoLiveOnAMapTooSmallForThem) {
    Hands hands;
    PlayFixture::Options options;
    options.keepPlaced = [](const Monster&) { return true; };
    options.inspect = [&](const FrameRecord& record, ProgramObjects& program) {
        hands.NextFrame();
        if (!record.hero)
            return;
        const int second = record.frame / 100;
        second % 2 ? hands.Hold(HGEK_RIGHT) : hands.Release(HGEK_RIGHT);
        if (record.frame % 25 == 0)
            hands.FireAt(program, record.hero->x + 300 - 40 * (second % 16), record.hero->y);
    };
    const int last = 2000;
    const PlayRun run = Play(ScenarioMap(40, 16).Solid(0, 39, 10, 15), last, options);
    EXPECT_EQ(run.Frame(0).monsters.size(), kPlacements.size());
    EXPECT_FALSE(run.Frame(last).monsters.empty());
}

}  // namespace
