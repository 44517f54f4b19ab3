// Presses quicker than a frame, as a bare click or key tap on a real window
// gives them: each key and button the game reads acts on one.
#include <gtest/gtest.h>

#include <algorithm>

#include "tests/hero/FixtureMap.h"
#include "tests/support/PlayFixture.h"
#include "world/ScreenState.h"

namespace {

// The step table is turned into a replay script and played once; every step is then checked
// against the record of its own frame. A reaction that came a frame late would therefore fail,
// even if the key did act in the end.
TEST(QuickPressReplayTest, EveryKeyOfTheScreensAndOfPlayActsOnAPressQuickerThanAFrame) {
    struct Step {
        int frame;
        const char* events;  // of that frame, in script syntax without the frame
        int screen;          // in that frame
        const char* sound;   // started in that frame; empty: none looked for
    };
    // Each click is preceded by a mouse step in an earlier frame, so the pointer is already in
    // place when the button goes down. Add steps in rising frame order, because the length of the
    // run is taken from the last one.
    const Step steps[] = {
        {0, "press ESCAPE", ScreenState::Menu, ""},
        {1, "mouse 750 280", ScreenState::Menu, ""},
        {3, "press LBUTTON", ScreenState::Credits, "Audio\\credits.ogg"},
        {10, "press SPACE", ScreenState::Menu, "Audio\\menu_loop.ogg"},
        {11, "mouse 750 220", ScreenState::Menu, ""},
        {12, "press LBUTTON", ScreenState::Playing, "Audio\\fire_weapon_menu.wav"},
        {13, "mouse 900 396", ScreenState::Playing, ""},
        {150, "press UP", ScreenState::Playing, "Audio\\jump.ogg"},
        {250, "press LBUTTON", ScreenState::Playing, "Audio\\fire_weapon2.wav"},
        {300, "press ESCAPE", ScreenState::Menu, ""},
        {301, "mouse 750 220", ScreenState::Menu, ""},
        {302, "press LBUTTON", ScreenState::Playing, "Audio\\fire_weapon_menu.wav"},
    };
    PlayFixture data;
    data.WriteLevel("level01", FixtureMap().Level());
    std::string text;
    // Each step becomes one script line, for example "150 press UP".
    for (const Step& step : steps)
        text += std::to_string(step.frame) + " " + step.events + "\n";
    ReplayOptions options;
    options.dataDir = data.path().string();
    // With the last step at frame 302 this gives 304 frames, 0 to 303, so that step's frame is
    // recorded and one more follows it.
    options.frames = steps[std::size(steps) - 1].frame + 2;
    std::string error;
    ASSERT_TRUE(ParseScript(text, options.script, error)) << error;
    const ReplayResult result = RunReplay(options);
    // This has to stop the test when frames are missing, since the checks below index the records
    // without looking at the size.
    ASSERT_EQ(result.frames.size(), size_t(options.frames)) << result.error;

    for (const Step& step : steps) {
        SCOPED_TRACE(std::string(step.events) + " at frame " + std::to_string(step.frame));
        const FrameRecord& frame = result.frames[size_t(step.frame)];
        EXPECT_EQ(frame.screen, step.screen);
        if (*step.sound) {
            EXPECT_EQ(std::count(frame.sounds.begin(), frame.sounds.end(), step.sound), 1);
        }
    }
    const int jump = 150;
    // Frame 149 on the floor and frame 150 in the air show that the jump began in the very frame
    // of its press.
    EXPECT_FALSE(result.frames[jump - 1].hero->airborne);
    EXPECT_TRUE(result.frames[jump].hero->airborne);
    // Counts by kind, so that any other object in the shot list does not pass for a bullet.
    const auto bullets = [&](int frame) {
        const std::vector<ObjectRecord>& shots = result.frames[size_t(frame)].shots;
        return std::count_if(shots.begin(), shots.end(),
                             [](const ObjectRecord& shot) { return shot.kind == "Bullet"; });
    };
    EXPECT_EQ(bullets(249), 0);
    EXPECT_EQ(bullets(251), 1) << "one shot for one press";
}

}  // namespace
