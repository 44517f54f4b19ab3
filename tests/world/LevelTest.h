// A running headless engine, a fresh working folder and a level to load files
// from it; the level is cleared afterwards so that every texture goes back.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "assets/TextureContainer.h"
#include "tests/support/FixtureLevel.h"
#include "tests/support/TempFolder.h"
#include "tests/support/TestEngine.h"
#include "world/Level.h"

class LevelTest : public ::testing::Test {
  protected:
    ~LevelTest() override { level.Clear(); }

    // Writes the text as "Levels\<name>.tuvilvl" and loads it.
    bool LoadText(const std::string& text, const std::string& name = "fixture");
    bool LoadFixture(const FixtureLevel& fixture) { return LoadText(fixture.Text()); }
    // A solid-coloured picture below the working folder, path without ".png".
    void WritePicture(const std::string& name, int width, int height, DWORD argb) const;
    // The animation catalogue loaded from the working folder, as a hero needs
    // it when he is built.
    static TextureContainer LoadedCatalogue();

    TempFolder folder;
    WorkingFolder workingFolder{folder.path()};
    TestEngine engine;
    Level level;
};
