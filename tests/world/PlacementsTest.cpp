/*
 * Pins down the table of placed objects and checks that loading a level turns it into monsters.
 * The plain tests compare counts, turns and chosen rows with fixed numbers. The fixture tests load
 * a level without and with a hero, and the second compares level.monsters with objects built
 * directly from the same rows.
 */
#include <gtest/gtest.h>

#include <map>

#include "assets/TextureContainer.h"
#include "hero/Player.h"
#include "monsters/Monster.h"
#include "tests/world/LevelTest.h"
#include "world/Placements.h"

namespace {

TEST(PlacementsTest, TheTableHoldsEveryKindInItsNumbers) {
    std::map<PlacedKind, int> counts;
    for (const Placement& placement : kPlacements)
        ++counts[placement.kind];
    // The counts add up to 52 rows. Comparing whole maps also fails on a kind that is not named
    // here.
    const std::map<PlacedKind, int> expected = {
        {PlacedKind::AcdcMonster, 3},     {PlacedKind::BounceMonster, 6},
        {PlacedKind::ClimberMonster, 4},  {PlacedKind::H2oMonster, 11},
        {PlacedKind::PojssonMonster, 11}, {PlacedKind::TerrenceMonster, 7},
        {PlacedKind::TowerMonster, 4},    {PlacedKind::HeartPickup, 5},
        {PlacedKind::ExitZone, 1},
    };
    EXPECT_EQ(counts, expected);
}

TEST(PlacementsTest, OnlyThePatrollingKindsHaveATurn) {
    for (const Placement& placement : kPlacements) {
        const bool patrols = placement.kind != PlacedKind::TerrenceMonster &&
                             placement.kind != PlacedKind::HeartPickup &&
                             placement.kind != PlacedKind::ExitZone;
        EXPECT_EQ(placement.turn.has_value(), patrols) << placement.column << ", " << placement.row;
    }
}

TEST(PlacementsTest, RowsStandInTheirOrder) {
    const Placement& first = kPlacements.front();
    EXPECT_EQ(first.kind, PlacedKind::AcdcMonster);
    EXPECT_EQ(first.column, 47);
    EXPECT_EQ(first.row, 11);
    EXPECT_EQ(first.turn, 51);
    // With 52 rows, index 50 is the last but one; only the heart checked below comes after it.
    const Placement& goal = kPlacements[50];
    EXPECT_EQ(goal.kind, PlacedKind::ExitZone);
    EXPECT_EQ(goal.column, 117);
    EXPECT_EQ(goal.row, 4);
    const Placement& last = kPlacements.back();
    EXPECT_EQ(last.kind, PlacedKind::HeartPickup);
    EXPECT_EQ(last.column, 8);
    EXPECT_EQ(last.row, 17);
}

class PlacedObjectsTest : public LevelTest {};

// A placed object may only be built with a hero; a level read for its map
// alone (as tools do) gets none.
TEST_F(PlacedObjectsTest, ALevelWithoutAHeroGetsNoPlacedObjects) {
    FixtureLevel fixture;
    fixture.collision = {"#"};
    ASSERT_TRUE(LoadFixture(fixture));
    EXPECT_TRUE(level.monsters.empty());
}

// Every row whose kind the game can build is listed, in table order.
TEST_F(PlacedObjectsTest, EveryBuiltObjectIsListedInTableOrder) {
    TextureContainer catalogue;
    catalogue.Load();
    std::vector<Projectile*> shots;
    Player hero(&catalogue, &level, nullptr, &shots);
    // The hero must be set before the load, because the load is what creates the placed objects.
    level.hero = &hero;
    ASSERT_TRUE(LoadFixture(FixtureLevel{}));

    size_t listed = 0;
    for (const Placement& placement : kPlacements) {
        // A second object from the same row serves as the reference and belongs to the test. Null
        // means the kind cannot be built, so the row has no entry in the level's list.
        Monster* built = CreatePlacedObject(placement, &hero);
        if (!built)
            continue;
        ASSERT_LT(listed, level.monsters.size());
        EXPECT_STREQ(level.monsters[listed]->KindName(), built->KindName());
        EXPECT_EQ(level.monsters[listed]->startX, placement.column * 32.0);
        EXPECT_EQ(level.monsters[listed]->startY, placement.row * 32.0);
        delete built;
        ++listed;
    }
    EXPECT_EQ(level.monsters.size(), listed);
    // hero and catalogue are locals and die before the fixture's own Clear, so the monsters built
    // with them have to go first.
    level.Clear();
    catalogue.FreeTextures();
}

}  // namespace
