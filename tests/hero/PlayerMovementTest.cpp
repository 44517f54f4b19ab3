// The hero's movement step against monsters' boxes, hostile shots and the
// limits of the world. Walls, floors, ceilings and the pit are played through
// the real program in HeroReplayTest.
#include "hero/Projectile.h"
#include "monsters/Monster.h"
#include "platform/headless.h"
#include "tests/hero/HeroTest.h"

namespace {

// A placed object that is only a box: it logs the sides the hero touches it
// from and may answer with a landing code.
class BoxMonster : public Monster {
  public:
    BoxMonster(Player* player, int left, int top, int right, int bottom, std::vector<int>& log)
        : Monster(0, 0, 0, player, 0, 0), sides(log) {
        x = left;
        y = top;
        boxes[0] = HitBox{0, 0, right - left, bottom - top, 0, 0};
    }
    void OnHeroContact(int side) override {
        sides.push_back(side);
        if (answer != 0)
            hero->landingCode = answer;
    }
    bool Update() override { return true; }
    const char* KindName() const override { return "BoxMonster"; }

    int answer = 0;

  private:
    std::vector<int>& sides;
};

// A shot that is only a box and counts how often it strikes the hero.
class BoxShot : public Projectile {
  public:
    BoxShot(bool hostile, int left, int top, int size) {
        hurtsHero = hostile;
        impactState = 1;
        x = left;
        y = top;
        boxes[0] = boxes[1] = HitBox{0, 0, size, size, 0, 0};
    }
    void HitHero() override { ++strikes; }
    void Halt() override {}
    bool Update() override { return true; }
    void Render() override {}
    const char* KindName() const override { return "BoxShot"; }

    int strikes = 0;
};

class PlayerMovementTest : public HeroTest {
  protected:
    // A wall in column 12, its left face at x 384, in the hero's way.
    void LoadWalledMap() { LoadMap(FixtureMap().Solid(12, 6, 9)); }

    BoxMonster* AddMonster(int left, int top, int right, int bottom) {
        auto* monster = new BoxMonster(hero.get(), left, top, right, bottom, sides);
        level.monsters.push_back(monster);
        return monster;
    }

    BoxShot* AddShot(bool hostile, int left, int top, int size) {
        auto* shot = new BoxShot(hostile, left, top, size);
        shots.push_back(shot);
        return shot;
    }

    // Player::Move for as many frames, with their results.
    std::vector<int> MoveFrames(int count) {
        std::vector<int> results;
        Frames(count, [&](int) { results.push_back(hero->Move()); });
        return results;
    }

    std::vector<int> sides;  // every contact, in order
};

// Falling from (220, 220) through a gap in the floor onto a box whose top is
// at y 400.
TEST_F(PlayerMovementTest, LandingOnAMonsterRestsOnItsTopAndTheLandingCodeDecidesTheRest) {
    LoadMap(FixtureMap().Gap(5, 9));
    struct Case {
        int answer;
        bool airborne;
        int lastResult;
    };
    for (const Case& c : {Case{0, true, 3}, Case{1, false, 3}, Case{9, true, 7}}) {
        SCOPED_TRACE("landing code " + std::to_string(c.answer));
        RebuildHero();
        sides.clear();
        AddMonster(200, 400, 300, 410)->answer = c.answer;
        std::vector<int> results;
        Frames(60, [&](int) {
            if (results.empty() || results.back() == 3)
                results.push_back(hero->Move());
        });
        EXPECT_EQ(results.back(), c.lastResult);
        EXPECT_EQ(hero->Bottom(), 400);
        EXPECT_EQ(hero->airborne, c.airborne);
        EXPECT_EQ(hero->landingCode, 0) << "read and cleared on landing";
        ASSERT_FALSE(sides.empty());
        EXPECT_EQ(sides, std::vector<int>(sides.size(), 4)) << "always from above";
        delete level.monsters.back();
        level.monsters.clear();
    }
}

TEST_F(PlayerMovementTest, StandingOnAMonsterTouchesItFromAboveEveryFrame) {
    LoadMap(FixtureMap().Gap(5, 9));
    AddMonster(200, 400, 300, 410);
    MoveFrames(60);
    sides.clear();
    MoveFrames(20);
    EXPECT_EQ(sides, std::vector<int>(20, 4));
    EXPECT_EQ(hero->Bottom(), 400);
}

TEST_F(PlayerMovementTest, TheNearerOfAWallAndAMonsterStopsTheHero) {
    LoadWalledMap();
    struct Case {
        int monsterLeft;
        int right;
    };
    // Walking 3 px a frame, the hero meets both in the same frame when the
    // monster's left edge is close to the wall's face.
    for (const Case& c : {Case{350, 349}, Case{383, 382}, Case{385, 383}, Case{400, 383}}) {
        SCOPED_TRACE("monster at " + std::to_string(c.monsterLeft));
        RebuildHero();
        AddMonster(c.monsterLeft, 260, c.monsterLeft + 40, 318);
        hero->vx = 300;
        MoveFrames(100);
        EXPECT_EQ(hero->Right(), c.right);
        EXPECT_EQ(hero->vx, 300) << "blocked, not stopped";
        delete level.monsters.back();
        level.monsters.clear();
    }
}

TEST_F(PlayerMovementTest, AMonsterMovingIntoAStandingHeroPushesHimAside) {
    struct Case {
        int monsterLeft, monsterRight;
        int left;
    };
    LoadWalledMap();
    // The standing hero's box runs from x 230 to 275.
    for (const Case& c : {Case{270, 330, 224}, Case{180, 235, 236}}) {
        SCOPED_TRACE("monster from " + std::to_string(c.monsterLeft));
        RebuildHero();
        MoveFrames(40);
        AddMonster(c.monsterLeft, 260, c.monsterRight, 318);
        MoveFrames(1);
        EXPECT_EQ(hero->Left(), c.left);
        delete level.monsters.back();
        level.monsters.clear();
    }
}

// A wide monster from x 300 to 500 on the hero's way; he is immune for the
// first 0.3 s, which end while he is inside it.
TEST_F(PlayerMovementTest, AnImmuneHeroWalksThroughMonstersAndOnUntilHeIsClearOfThem) {
    LoadMap(FixtureMap());
    AddMonster(300, 260, 500, 318);
    MoveFrames(40);
    Frames(1, [&](int) {
        hero->immune = true;
        hero->immuneUntil = engine->Timer_GetTime() + 0.3f;
    });
    hero->vx = 300;
    double lastX = hero->x;
    bool passedThrough = false;
    Frames(100, [&](int frame) {
        hero->Move();
        ASSERT_EQ(hero->x, lastX + 3) << "never blocked, frame " << frame;
        lastX = hero->x;
        if (frame < 29) {
            ASSERT_TRUE(sides.empty()) << "an immune hero touches nothing, frame " << frame;
        }
        passedThrough = passedThrough || hero->passThrough;
        if (hero->Left() > 500) {
            EXPECT_FALSE(hero->passThrough) << "clear of the monster, frame " << frame;
        }
    });
    EXPECT_TRUE(passedThrough);
    EXPECT_FALSE(hero->immune);
    EXPECT_FALSE(sides.empty()) << "touching still reaches the monster";
}

TEST_F(PlayerMovementTest, TheWorldStopsTheHeroAtItsLeftAndTopEdges) {
    struct Case {
        const char* edge;
        double x, y, vx, vy;
    };
    LoadMap(FixtureMap());
    for (const Case& c : {Case{"left", -50, 228, -300, 0}, Case{"top", 220, -17, 0, -600}}) {
        SCOPED_TRACE(c.edge);
        RebuildHero();
        hero->x = c.x;
        hero->y = c.y;
        hero->vx = c.vx;
        hero->vy = c.vy;
        MoveFrames(1);
        if (c.vx != 0) {
            EXPECT_EQ(hero->Left(), 0);
            EXPECT_EQ(hero->vx, 0);
        } else {
            EXPECT_EQ(hero->Top(), 0);
            EXPECT_EQ(hero->vy, 0);
        }
    }
}

// The standing hero's box runs from (230, 248) to (275, 319).
TEST_F(PlayerMovementTest, TheFirstHostileShotTouchingTheHeroStrikesHim) {
    LoadMap(FixtureMap());
    MoveFrames(40);
    BoxShot* friendly = AddShot(false, 240, 260, 10);
    BoxShot* touching = AddShot(true, 275, 260, 10);  // edge to edge
    BoxShot* first = AddShot(true, 250, 300, 10);
    BoxShot* second = AddShot(true, 240, 260, 10);
    MoveFrames(1);
    EXPECT_EQ(friendly->strikes, 0);
    EXPECT_EQ(friendly->state, 0);
    EXPECT_EQ(touching->strikes, 0);
    EXPECT_EQ(first->strikes, 1);
    EXPECT_EQ(first->state, 1) << "put into its impact";
    EXPECT_EQ(second->strikes, 0) << "one shot a frame";
    MoveFrames(1);
    EXPECT_EQ(second->strikes, 0) << "the first still lies first";
    EXPECT_EQ(first->strikes, 2);
}

}  // namespace
