/*
 * Sets up and tears down the world a monster test runs in, and drives it frame by frame in place
 * of the game's own loop.
 */
#include "tests/monsters/MonsterTest.h"

#include "platform/headless.h"

MonsterTest::MonsterTest()
    : catalogue(LoadedCatalogue()), hero(&catalogue, &level, &sounds, &shots) {
    // The sound bank reports its missing files; no test here is about that.
    headless::TakeMessages();
}

MonsterTest::~MonsterTest() {
    // Shots still listed are freed here; UpdateShots drops finished ones, which have deleted
    // themselves, so that none is freed twice.
    for (Projectile* shot : shots)
        delete shot;
    level.Clear();
    catalogue.FreeTextures();
}

int MonsterTest::RunUntil(int frames, const std::function<bool()>& step) {
    int run = 0;
    engine.RunFrames(frames, [&](int) {
        // The frame that ends the run counts too.
        ++run;
        return step();
    });
    return run;
}

void MonsterTest::UpdateShots() {
    for (size_t itAmmo = 0; itAmmo < shots.size();) {
        if (shots[itAmmo]->Update())
            ++itAmmo;
        else
            shots.erase(shots.begin() + std::ptrdiff_t(itAmmo));
    }
}

TestShot::TestShot(int left, int top, int width, int height, bool hitsMonsters) {
    x = left;
    y = top;
    boxes[0] = HitBox{0, 0, width, height, 0, 0};
    hurtsMonsters = hitsMonsters;
    damage = 2;
    impactState = 1;
}
