// A hero of his own for unit tests: a running headless engine, a data folder
// with every sound, the animation catalogue, the game's sound bank, a shot
// list and a level loaded from a fixture map, all as the game object would
// give them to him.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "assets/TextureContainer.h"
#include "hero/Player.h"
#include "screens/GameSounds.h"
#include "tests/hero/FixtureMap.h"
#include "tests/support/PlayFixture.h"
#include "tests/support/TestEngine.h"
#include "world/Level.h"

class HeroTest : public ::testing::Test {
  protected:
    HeroTest();
    ~HeroTest() override;

    // Loads the catalogue again, with the pictures written since, and builds
    // a new hero from it.
    void RebuildHero();
    // Loads the map into the level, without placed objects.
    void LoadMap(const FixtureLevel& map);
    void LoadMap(const FixtureMap& map) { LoadMap(map.Level()); }
    // Calls step(k) as the frame callback of frames k = 0 .. count - 1.
    void Frames(int count, const std::function<void(int frame)>& step);
    // Player::Update for as many frames, with their results.
    std::vector<int> UpdateFrames(int count);
    // One whole frame drawn with Player::Render on a grey screen.
    void RenderHero();
    // Names of the sounds played since the last call.
    static std::vector<std::string> SoundsPlayed();

    PlayFixture data;
    WorkingFolder inData{data.path()};
    TestEngine engine;
    Level level;
    TextureContainer catalogue;
    GameSounds sounds;
    std::vector<Projectile*> shots;
    std::unique_ptr<Player> hero;
};
