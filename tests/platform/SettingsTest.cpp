// settings.ini: what the game writes it reads back the same; a file it cannot
// use gives the defaults, one log line, and is kept as settings.ini.bad.
#include <SDL.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <string>

#include "platform/core/Log.h"
#include "platform/core/SettingsFile.h"
#include "platform/hge.h"
#include "tests/support/TempFolder.h"

namespace {

namespace fs = std::filesystem;
using platform::Scaling;
using platform::Settings;

// Settings that are awkward to write as text: a negative window number, a volume of 0, a key
// called Comma in a list separated by commas, and an action left without keys.
Settings Changed() {
    Settings settings;
    settings.fullscreen = false;
    settings.window = {938, 704, -12, 40};
    settings.scaling = Scaling::Sharp;
    settings.musicVolume = 0;
    settings.effectsVolume = 35;
    std::string error;
    EXPECT_TRUE(settings.keys.SetKeys(platform::KeyBindings::ActionIndex("jump"), "Space, Keypad 8",
                                      error));
    EXPECT_TRUE(settings.keys.SetKeys(platform::KeyBindings::ActionIndex("fire"),
                                      "Left Ctrl, Comma", error));
    EXPECT_TRUE(settings.keys.SetKeys(platform::KeyBindings::ActionIndex("back"), "", error));
    return settings;
}

// Loads the file with the engine's log open, and returns the log's lines.
std::string LoadLogged(const fs::path& file, platform::LoadedSettings& loaded) {
    // The log gets a folder of its own, so that it is not counted among the files beside the
    // settings.
    const TempFolder logFolder;
    const fs::path log = logFolder.path() / "test.log";
    platform::OpenLogFile(log.string());
    loaded = platform::LoadSettings(file);
    // Closed before it is read, so that the lines are all in the file and the next load can open a
    // log of its own.
    platform::CloseLogFile();
    return ReadFile(log);
}

TEST(SettingsTest, WhatIsSavedIsReadBackTheSame) {
    TempFolder folder;
    // Neither config nor the folder below it exists yet, so the first save has to create both.
    const fs::path file = folder.path() / "config/rozevurivi/settings.ini";
    // The second round saves over the file of the first, so replacing an existing file is tested
    // too.
    for (const Settings& settings : {Settings{}, Changed()}) {
        std::string error;
        ASSERT_TRUE(platform::SaveSettings(file, settings, error)) << error;
        platform::LoadedSettings loaded;
        const std::string log = LoadLogged(file, loaded);
        EXPECT_EQ(loaded.settings, settings);
        EXPECT_EQ(loaded.text, platform::SettingsText(settings));
        EXPECT_NE(log.find("Settings read from " + file.string()), std::string::npos) << log;
    }
    // The mask keeps only the read, write and run bits of owner, group and others; what remains
    // must be 0700.
    EXPECT_EQ(fs::status(file.parent_path()).permissions() & fs::perms::all, fs::perms::owner_all)
        << "a new folder is the player's alone";
    // Counts the folder's entries up to the end iterator {}: after two saves only settings.ini may
    // be there.
    EXPECT_EQ(std::distance(fs::directory_iterator(file.parent_path()), {}), 1)
        << "no temporary file is left beside it";
}

TEST(SettingsTest, AFileOfSomeSettingsKeepsTheDefaultsForTheRest) {
    Settings settings;
    std::string error;
    // The text mixes what a hand-edited file may hold: a comment, both kinds of line end, an empty
    // line, indentation, "=" with and without spaces, and key names in lower case.
    ASSERT_TRUE(platform::ParseSettings(
        "# mine\r\n\n[sound]\n  music=40  \n[keys]\nleft = left, j\n", settings, error))
        << error;
    Settings expected;
    expected.musicVolume = 40;
    // Action 0 is the one the file calls left. Its list replaces the default keys instead of
    // adding to them, which is why A is checked to be free below.
    ASSERT_TRUE(expected.keys.SetKeys(0, "Left, J", error));
    EXPECT_EQ(settings, expected);
    EXPECT_EQ(settings.keys.CodesOf(SDL_SCANCODE_J), std::vector<int>{HGEK_LEFT});
    EXPECT_TRUE(settings.keys.CodesOf(SDL_SCANCODE_A).empty()) << "A no longer walks left";
}

TEST(SettingsTest, AFileThatIsNotSettingsGivesTheDefaultsAndIsKeptAside) {
    const std::string saved = platform::SettingsText(Changed());
    // Each reason is a part of the log line to look for. The cut-short text ends right after
    // "fullscreen = n", 14 characters, so its "no" has lost the last letter. The too-large file is
    // one long comment under a known section, 70000 characters against a limit of 65536, so only
    // its size is at fault.
    const struct {
        const char* what;
        std::string text;
        const char* reason;
    } cases[] = {
        {"garbage", std::string("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16), "line 1"},
        {"cut short", saved.substr(0, saved.find("fullscreen = n") + 14),
         "fullscreen needs no or yes"},
        {"a setting before any section", "music = 50\n", "before the first [section]"},
        {"an unknown section", "[video]\n", "no section [video]"},
        {"an unknown setting", "[sound]\nvolume = 50\n", "no setting \"volume\" in [sound]"},
        {"a setting in the wrong section", "[sound]\nfullscreen = yes\n",
         "no setting \"fullscreen\""},
        {"a volume out of range", "[sound]\nmusic = 101\n",
         "music needs a whole number from 0 to 100"},
        {"a number with more after it", "[window]\nwidth = 800px\n", "width needs a whole number"},
        {"no key of that name", "[keys]\njump = Up, Hyper Space\n",
         "no key is named \"Hyper Space\""},
        {"an empty key in a list", "[keys]\njump = Up,,W\n", "no key is named \"\""},
        {"no action of that name", "[keys]\ncrouch = Down\n", "no action is named \"crouch\""},
        {"too large", "[sound]\n" + std::string(70000, '#') + "\n", "larger than 64 KiB"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TempFolder folder;
        const fs::path file = folder.Write("settings.ini", c.text);
        platform::LoadedSettings loaded;
        const std::string log = LoadLogged(file, loaded);
        // All or nothing: the whole is compared with the defaults, so no setting read before the
        // bad line may survive.
        EXPECT_EQ(loaded.settings, Settings{});
        EXPECT_TRUE(loaded.replaceable);
        EXPECT_FALSE(fs::exists(file));
        // The player's text is moved, not rewritten: the copy must match it byte for byte, zero
        // bytes included.
        EXPECT_EQ(ReadFile(file.string() + ".bad"), c.text);
        EXPECT_NE(log.find(c.reason), std::string::npos) << log;
        EXPECT_NE(log.find("kept as " + file.string() + ".bad"), std::string::npos) << log;
        // One line break means that the reason and the name of the kept file, both found above,
        // share a single line.
        EXPECT_EQ(std::count(log.begin(), log.end(), '\n'), 1) << log;
    }
}

TEST(SettingsTest, SomethingOtherThanAFileInItsPlaceIsNeverReadOrWaitedFor) {
    for (const bool fifo : {true, false}) {
        SCOPED_TRACE(fifo ? "a FIFO" : "a folder");
        TempFolder folder;
        const fs::path file = folder.path() / "settings.ini";
        if (fifo) {
            ASSERT_EQ(mkfifo(file.c_str(), 0644), 0);
        } else {
            // A folder can be opened for reading on some systems, so a successful open alone would
            // not show that a file is there.
            fs::create_directory(file);
        }
        platform::LoadedSettings loaded;
        const std::string log = LoadLogged(file, loaded);  // a FIFO would block here
        EXPECT_EQ(loaded.settings, Settings{});
        EXPECT_NE(log.find("not a regular file"), std::string::npos) << log;
        // symlink_status looks only at the entry itself and never opens it, so the FIFO set aside
        // cannot block the test.
        EXPECT_TRUE(fs::exists(fs::symlink_status(file.string() + ".bad")));
        std::string error;
        // With the odd entry moved away the name is free again, and a save must leave an ordinary
        // file there.
        EXPECT_TRUE(platform::SaveSettings(file, loaded.settings, error)) << error;
        EXPECT_EQ(ReadFile(file), platform::SettingsText(Settings{}));
    }
}

TEST(SettingsTest, NoFileGivesTheDefaultsAndNothingIsSetAside) {
    TempFolder folder;
    platform::LoadedSettings loaded;
    const std::string log = LoadLogged(folder.path() / "settings.ini", loaded);
    EXPECT_EQ(loaded.settings, Settings{});
    // Empty text tells a missing file apart from one that was read, whose text is returned as
    // well.
    EXPECT_TRUE(loaded.text.empty());
    EXPECT_NE(log.find("No settings file yet"), std::string::npos) << log;
    EXPECT_FALSE(fs::exists(folder.path() / "settings.ini.bad"));
}

}  // namespace
