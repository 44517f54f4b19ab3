// A running headless engine, a level loaded from a fixture map without its
// placed objects, the catalogue, the game's sound bank, a shot list and a
// hero: what one monster or shot needs to live outside a full program run.
#pragma once

#include <functional>
#include <vector>

#include "assets/TextureContainer.h"
#include "hero/Player.h"
#include "hero/Projectile.h"
#include "screens/GameSounds.h"
#include "tests/world/LevelTest.h"

class MonsterTest : public LevelTest {
  protected:
    MonsterTest();
    ~MonsterTest() override;

    // Runs engine frames, calling step in each, until step returns true or
    // the count is used up; returns the number of frames run.
    int RunUntil(int frames, const std::function<bool()>& step);
    // Updates the shot list as the game does: a finished shot has deleted
    // itself and leaves the list.
    void UpdateShots();

    TextureContainer catalogue;
    GameSounds sounds;
    std::vector<Projectile*> shots;
    Player hero;
};

// A hero's shot of a given box, standing still.
class TestShot : public Projectile {
  public:
    TestShot(int left, int top, int width, int height, bool hitsMonsters = true);

    void HitHero() override {}
    void Halt() override {}
    bool Update() override { return true; }
    const char* KindName() const override { return "TestShot"; }
};
