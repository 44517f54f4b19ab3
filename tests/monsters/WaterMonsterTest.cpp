// The water monster's ambush scans and fall on small maps, the ones beyond
// the grid included.
#include <gtest/gtest.h>

#include "monsters/H2oMonster.h"
#include "monsters/TerrenceMonster.h"
#include "platform/AudioTrace.h"
#include "tests/monsters/MonsterTest.h"
#include "tests/support/TestMedia.h"

namespace {

class WaterMonsterTest : public MonsterTest {
  protected:
    // Column 2, row 2 of a 10 x 6 map: its box spans x 76..114, y 24..49, and
    // its side scans run down columns 1 and 4 from row 1. The hero stands
    // below it, his box (70..115, 120..191) across the line down its middle.
    void SetUp() override {
        hero.x = 60;
        hero.y = 100;
    }
};

TEST_F(WaterMonsterTest, AttacksOnlyWhenBothSideScansEndOnTheSameRow) {
    struct Case {
        const char* what;
        std::vector<std::string> map;
        bool attacks;
    };
    const Case cases[] = {
        {"one floor under both sides",
         {"..........", "..........", "..........", "..........", "..........", "##########"},
         true},
        {"a ledge higher up on the right side",
         {"..........", "..........", "..........", "....#.....", "..........", "##########"},
         false},
        {"no floor: both scans end at the grid's last row",
         {"..........", "..........", "..........", "..........", "..........", ".........."},
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        FixtureLevel fixture;
        fixture.collision = c.map;
        ASSERT_TRUE(LoadFixture(fixture));
        H2oMonster monster(2, 2, 4, &hero);
        RunUntil(1, [&] { return monster.Update(); });
        EXPECT_EQ(monster.state, c.attacks ? 4 : 1);
        level.Clear();
    }
}

TEST_F(WaterMonsterTest, OneThatFallsBelowTheGridIsRemoved) {
    FixtureLevel fixture;
    fixture.collision = {"..........", "..........", "..........",
                         "..........", "..........", ".........."};
    ASSERT_TRUE(LoadFixture(fixture));
    H2oMonster monster(2, 2, 4, &hero);
    const int frames = RunUntil(300, [&] { return !monster.Update(); });
    ASSERT_LT(frames, 300) << "still falling";
    EXPECT_EQ(monster.state, 5) << "dropping";
    EXPECT_GE(monster.Top(), 6 * 32);
    EXPECT_LT(monster.Top(), 6 * 32 + 32) << "removed as soon as it left the grid";
}

TEST_F(WaterMonsterTest, OnePlacedBeyondTheGridPatrolsWithoutAmbushing) {
    FixtureLevel fixture;
    fixture.collision = {"##########"};
    ASSERT_TRUE(LoadFixture(fixture));
    for (const auto& [column, row] : {std::pair{2, 20}, std::pair{-8, 0}, std::pair{40, 0}}) {
        SCOPED_TRACE(testing::Message() << column << ", " << row);
        H2oMonster monster(column, row, column + 2, &hero);
        hero.x = monster.x;
        hero.y = monster.y + 60;
        RunUntil(400, [&] {
            EXPECT_TRUE(monster.Update());
            EXPECT_NE(monster.state, 4);
            return false;
        });
    }
}

// A map with a floor along row 8: the water monster of column 2, row 2 falls
// onto it with its box over x 76..114, or 76..106 as it splashes. The fire
// monster stands beside it on the same floor, in a state of its own, and is
// not updated while the water falls.
TEST_F(WaterMonsterTest, LandingOnAFireMonsterPutsItOutInAnyState) {
    folder.Write("Audio\\fire_tongue\\fire_diesout.ogg", WavBytes(0.2));
    folder.Write("Audio\\h2o\\death_sound.ogg", WavBytes(0.2));
    for (SoundEffectPtr GameSounds::*effect :
         {&GameSounds::fireOutEffect, &GameSounds::waterDeathEffect}) {
        const char* name = effect == &GameSounds::fireOutEffect
                               ? "Audio\\fire_tongue\\fire_diesout.ogg"
                               : "Audio\\h2o\\death_sound.ogg";
        SampleSourcePtr source = AdrOpenSampleSource(name);
        sounds.*effect = AdrOpenSoundEffect(sounds.device.get(), source.get(), MULTIPLE);
    }
    struct Case {
        const char* what;
        int fireColumn;
        int fireState;
        int waterState;  // dropping onto the hero, or falling dead
        bool putOut;
    };
    const Case cases[] = {
        {"standing", 1, TerrenceMonster::Standing, 5, true},
        {"standing, under a dead fall", 1, TerrenceMonster::Standing, 3, true},
        {"glancing", 1, TerrenceMonster::GlancingLeft, 5, true},
        {"breathing fire", 1, TerrenceMonster::BreathingFire, 5, true},
        {"exploding", 1, TerrenceMonster::Exploding, 3, true},
        {"a bonfire", 1, TerrenceMonster::Bonfire, 5, true},
        {"a bonfire, under a dead fall", 1, TerrenceMonster::Bonfire, 3, true},
        {"standing beside the splash", 4, TerrenceMonster::Standing, 5, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        FixtureLevel fixture;
        fixture.collision = {"..........", "..........", "..........", "..........", "..........",
                             "..........", "..........", "..........", "##########", "##########"};
        ASSERT_TRUE(LoadFixture(fixture));
        auto* water = new H2oMonster(2, 2, 2, &hero);
        auto* fire = new TerrenceMonster(c.fireColumn, 8, &hero);
        water->state = c.waterState;
        fire->state = c.fireState;
        level.monsters = {water, fire};
        Audio_TakePlayLog();
        RunUntil(300, [&] {
            water->Update();
            return water->state == 6;
        });
        ASSERT_EQ(water->state, 6) << "never landed";
        EXPECT_EQ(water->Top(), 8 * 32 - 64);
        EXPECT_EQ(fire->state, c.putOut ? int(TerrenceMonster::GoingOut) : c.fireState);
        const std::vector<PlayRecord> plays = Audio_TakePlayLog();
        ASSERT_EQ(plays.size(), 1u);
        EXPECT_EQ(plays[0].name, c.putOut ? "Audio\\fire_tongue\\fire_diesout.ogg"
                                          : "Audio\\h2o\\death_sound.ogg");
        level.Clear();
    }
}

}  // namespace
