// The galloping beast in the real program: when a knocked-down beast bites.
#include <map>

#include "app/Program.h"
#include "monsters/Monster.h"
#include "platform/hgeanim.h"
#include "tests/monsters/MonsterScenario.h"

namespace {

constexpr const char* kBiteSound = "Audio\\sockerbiten\\01-sockerbiten_hitsound.ogg";
enum BeastState { Waiting, Moving, KnockedDown, Asleep, Waking, GettingUp };

class BeastReplayTest : public MonsterScenario {
  protected:
    struct Contact {
        int frame;           // of play
        int state;           // the beast's
        int animationFrame;  // of that state's animation
        int health;          // the hero's after it
    };

    // The beast of row 1 gallops x 1504..1632 on the floor of its row, 11.
    // The hero walks up to x 1400, shoots it while it rests at x 1504, and
    // walks into it the given number of frames after it went down, pushing
    // against it until it hurts him. Every bite is listed.
    std::vector<Contact> Bites(int walkAfter, int last) {
        constexpr PlacedObject kBeast{"AcdcMonster", 47, 11};
        Hands hands;
        bool fired = false, hurt = false;
        int downAt = -1;
        std::map<int, std::pair<int, int>> animationByFrame;
        PlayFixture::Options options;
        options.keepPlaced = Placed(kBeast);
        options.inspect = [&](const FrameRecord& record, ProgramObjects& program) {
            hands.NextFrame();
            if (program.game.level.monsters.size() != 1 || !record.hero || record.hero->airborne)
                return;
            const Monster& beast = *program.game.level.monsters[0];
            animationByFrame[record.frame] = {beast.state,
                                              beast.animations[size_t(beast.state)]->GetFrame()};
            if (!fired) {
                const bool there = record.hero->x >= 1400;
                there ? hands.Release(HGEK_RIGHT) : hands.Hold(HGEK_RIGHT);
                if (there && beast.state == Waiting && beast.x == kBeast.X()) {
                    hands.FireAt(program, record.hero->x + 35 + 200, record.hero->y + 40);
                    fired = true;
                }
            } else if (downAt < 0 && beast.state == KnockedDown) {
                downAt = record.frame;
            }
            if (downAt >= 0 && record.frame == downAt + walkAfter)
                hands.Hold(HGEK_RIGHT);
            if (!hurt && record.hero->health < 5) {
                hands.Release(HGEK_RIGHT);
                hurt = true;
            }
        };
        const PlayRun run = Play(ScenarioMap(70, 20).Solid(0, 69, kBeast.row, 19), last, options);
        EXPECT_GE(downAt, 0) << "never knocked down";
        std::vector<Contact> bites;
        for (int frame = 0; frame <= last; ++frame) {
            const FrameRecord& record = run.Frame(frame);
            if (Plays(record, kBiteSound) == 0)
                continue;
            const auto [state, animationFrame] = animationByFrame[record.frame];
            bites.push_back({frame, state, animationFrame, record.hero->health});
        }
        return bites;
    }
};

TEST_F(BeastReplayTest, AKnockedDownBeastBitesUpToFrame11OfItsFall) {
    const std::vector<Contact> bites = Bites(0, 700);
    ASSERT_FALSE(bites.empty()) << "never bitten";
    EXPECT_EQ(bites[0].state, KnockedDown);
    EXPECT_LE(bites[0].animationFrame, 11);
    EXPECT_EQ(bites[0].health, 4);
}

// Pushing against it all along: harmless bites late in its fall, silence
// while it sleeps and wakes, harmless bites early in its getting up, and the
// bite that hurts at frame 10 of it.
TEST_F(BeastReplayTest, ItBitesHarmlesslyLateInItsFallAndEarlyInItsGettingUp) {
    const std::vector<Contact> bites = Bites(25, 1400);
    ASSERT_FALSE(bites.empty()) << "never bitten";
    EXPECT_EQ(bites.front().state, KnockedDown);
    EXPECT_GE(bites.front().animationFrame, 12);
    bool sawGettingUp = false;
    for (const Contact& bite : bites) {
        SCOPED_TRACE(bite.frame);
        ASSERT_TRUE(bite.state == KnockedDown || bite.state == GettingUp) << bite.state;
        const bool biting =
            bite.state == KnockedDown ? bite.animationFrame <= 11 : bite.animationFrame >= 10;
        EXPECT_EQ(bite.health, biting ? 4 : 5);
        if (biting) {
            EXPECT_EQ(bite.animationFrame, 10) << "the first biting frame";
            EXPECT_EQ(&bite, &bites.back()) << "immune after it";
        }
        sawGettingUp = sawGettingUp || bite.state == GettingUp;
    }
    EXPECT_TRUE(sawGettingUp);
    EXPECT_EQ(bites.back().health, 4);
}

}  // namespace
