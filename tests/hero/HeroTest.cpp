/*
 * Ties a hero to the catalogue, level, sounds and shot list he works on, and steps him inside
 * engine frames. A test loads its map first, then runs frames and reads the hero, the shots or the
 * sounds played.
 */
#include "tests/hero/HeroTest.h"

#include "hero/Projectile.h"
#include "platform/AudioTrace.h"
#include "platform/headless.h"

namespace {
constexpr DWORD kGrey = 0xFFAFAFAF;
}  // namespace

// Emptying the log here keeps sounds from before the test out of its first SoundsPlayed.
HeroTest::HeroTest() {
    RebuildHero();
    Audio_TakePlayLog();
}

// The old hero goes before the textures he was built on are freed.
void HeroTest::RebuildHero() {
    hero.reset();
    catalogue.FreeTextures();
    catalogue.Load();
    hero = std::make_unique<Player>(&catalogue, &level, &sounds, &shots);
}

// Shots left in the list are deleted here. Keys and pointer are reset because they would outlast
// this fixture.
HeroTest::~HeroTest() {
    for (Projectile* shot : shots)
        delete shot;
    hero.reset();
    level.Clear();
    catalogue.FreeTextures();
    for (int key = 0; key < 256; ++key)
        headless::SetKey(key, false);
    headless::SetMouse(0, 0);
}

void HeroTest::LoadMap(const FixtureLevel& map) {
    data.WriteLevel("unit", map);
    ASSERT_TRUE(level.Load("unit"));
}

void HeroTest::Frames(int count, const std::function<void(int frame)>& step) {
    engine.RunFrames(count, [&](int frame) {
        step(frame);
        return false;
    });
}

std::vector<int> HeroTest::UpdateFrames(int count) {
    std::vector<int> results;
    Frames(count, [&](int) { results.push_back(hero->Update()); });
    return results;
}

void HeroTest::RenderHero() {
    headless::SetRendering(true);
    engine->Gfx_BeginScene();
    engine->Gfx_Clear(kGrey);
    hero->Render();
    engine->Gfx_EndScene();
    headless::SetRendering(false);
}

std::vector<std::string> HeroTest::SoundsPlayed() {
    std::vector<std::string> names;
    for (PlayRecord& play : Audio_TakePlayLog())
        names.push_back(std::move(play.name));
    return names;
}
