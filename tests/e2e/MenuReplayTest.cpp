// The main menu and the credits as the program runs them: the hover boxes and
// the pistol, the items' actions on the held button, the credits' pages.
#include <gtest/gtest.h>

#include "app/Program.h"
#include "platform/headless.h"
#include "platform/hgeanim.h"
#include "tests/screens/ScreenReplay.h"
#include "world/ScreenState.h"

namespace {

// Escape on the first frame skips the intro: the menu acts from frame 1 on.
constexpr const char* kSkipIntro = "0 tap ESCAPE\n";

// The gun angle expected for each hovered item. None of them is 0, the angle before anything has
// been hovered, so that state can be told apart.
constexpr float kStartAngle = -0.25f, kCreditsAngle = -0.15f, kHelpAngle = 0.05f, kQuitAngle = 0.1f;

// The values are handed to ScreenPictures::MenuColour to get a picture's colour, so the order has
// to agree with the numbering used there, from 0 for StartItem to 9 for CreditsPage2.
enum MenuPicture {
    StartItem,
    CreditsItem,
    HelpItem,
    QuitItem,
    Pointer,
    Background,
    Bar,
    Pistol,
    CreditsPage1,
    CreditsPage2
};

// Builds one script line, ended by a newline so that lines can be joined. MouseAt(1, 720, 330)
// gives "1 mouse 720.000000 330.000000".
std::string MouseAt(int frame, float x, float y) {
    return std::to_string(frame) + " mouse " + std::to_string(x) + " " + std::to_string(y) + "\n";
}

// One entry for each recorded frame, so the index is the frame number and entry 0 is the frame
// that skips the intro.
std::vector<int> Screens(const ReplayResult& result) {
    std::vector<int> screens;
    for (const FrameRecord& record : result.frames)
        screens.push_back(record.screen);
    return screens;
}

// The pictures are made once for the suite and shared by its tests, which only read them.
class MenuReplayTest : public ::testing::Test {
  protected:
    static void SetUpTestSuite() { data = new ScreenPictures; }
    static void TearDownTestSuite() { delete data; }
    // Fetches the messages and drops them, so that those of one test are not left for the next.
    void TearDown() override { headless::TakeMessages(); }

    static ScreenPictures* data;
};
ScreenPictures* MenuReplayTest::data = nullptr;

TEST_F(MenuReplayTest, EachHoverBoxEndsExactlyAtItsEdgesAndTurnsThePistol) {
    struct Step {
        float x, y;
        float gunAngle;  // the last hovered item's when nothing is hovered
    };
    // The order matters, because the angle stays when the pointer leaves a box. A miss shows only
    // if the step before left another angle: at (913, 308) quit's angle remains, where a hit on
    // credits would have changed it.
    const Step steps[] = {
        {0, 0, 0},                // nothing hovered yet
        {720, 330, kHelpAngle},   //
        {709, 211, kHelpAngle},   // start's box begins at x 710
        {710, 210, kHelpAngle},   // and at y 211
        {710, 211, kStartAngle},  //
        {700, 384, kHelpAngle},   // help's last row
        {840, 235, kStartAngle},  // start's far corner
        {700, 385, kStartAngle},  // below help, left of quit
        {710, 385, kQuitAngle},   //
        {912, 308, kCreditsAngle},
        {810, 415, kQuitAngle},  // quit's far corner
        {913, 308, kQuitAngle},  // right of credits
        {811, 415, kQuitAngle},  // right of quit
    };
    std::string script = kSkipIntro;
    // Step 0 goes to frame 1, since frame 0 is taken by the skip of the intro.
    for (size_t i = 0; i < std::size(steps); ++i)
        script += MouseAt(int(i) + 1, steps[i].x, steps[i].y);
    std::vector<float> angles;
    ReplayScreens(*data, script, int(std::size(steps)) + 1,
                  [&](const FrameRecord& record, ProgramObjects& program) {
                      // Leaving out frame 0 keeps angles[i] in line with steps[i].
                      if (record.frame > 0)
                          angles.push_back(program.menu.gunAngle);
                  });
    ASSERT_EQ(angles.size(), std::size(steps));
    for (size_t i = 0; i < std::size(steps); ++i) {
        EXPECT_FLOAT_EQ(angles[i], steps[i].gunAngle)
            << "pointer at " << steps[i].x << ", " << steps[i].y;
    }
}

TEST_F(MenuReplayTest, AHoveredItemAnimatesAndFallsBackToItsFirstFrameWhenLeft) {
    // Where 0 is the expected result the variable starts at -1, so a frame that was never reached
    // cannot pass.
    int startFrameHovered = 0, startFrameLeft = -1, helpFrame = -1;
    DWORD helpColour = 0;
    int screenAfterHelpClick = -1;
    // The pointer rests on start from frame 1 to 39 and on help from frame 40; the button goes
    // down on help at frame 45 and stays down.
    const std::string script = std::string(kSkipIntro) + MouseAt(1, 720, 220) +
                               MouseAt(40, 720, 330) + "45 down LBUTTON\n";
    const ReplayResult result =
        ReplayScreens(*data, script, 80, [&](const FrameRecord& record, ProgramObjects& program) {
            const Menu& menu = program.menu;
            // The last hovered frame: 9 frames per second times 0.39 seconds is 3.51, so animation
            // frame 3 is showing.
            if (record.frame == 39)
                startFrameHovered = menu.startAnim->GetFrame();
            // The first frame with the pointer on help, so the fallback has to happen at once.
            if (record.frame == 40)
                startFrameLeft = menu.startAnim->GetFrame();
            // The last of the 80 frames, long enough after the press for an effect of the click to
            // show.
            if (record.frame == 79) {
                helpFrame = menu.helpAnim->GetFrame();
                helpColour = menu.helpAnim->GetColor();
                screenAfterHelpClick = record.screen;
            }
        });
    EXPECT_EQ(startFrameHovered, 3) << "9 frames per second for 0.39 s";
    EXPECT_EQ(startFrameLeft, 0);
    EXPECT_EQ(helpFrame, 0) << "help never animates";
    EXPECT_EQ(helpColour, 0x46FFFFFFu) << "and stays faint";
    EXPECT_EQ(screenAfterHelpClick, ScreenState::Menu) << "clicking help does nothing";
    for (const FrameRecord& record : result.frames) {
        // Frame 0 is left out because the menu's music starts there. No hover or click on help may
        // make a sound after it.
        if (record.frame > 0) {
            EXPECT_TRUE(record.sounds.empty()) << "frame " << record.frame;
        }
    }
}

TEST_F(MenuReplayTest, ClickingStartFiresAndStartsPlayWithTheMenuMusicStopped) {
    // Starts as true so that the run has to make it false; the value of the last frame, that of
    // the click, is what remains.
    bool menuMusicPlaying = true;
    const std::string script = std::string(kSkipIntro) + MouseAt(1, 720, 220) + "5 down LBUTTON\n";
    const ReplayResult result =
        ReplayScreens(*data, script, 6, [&](const FrameRecord&, ProgramObjects& program) {
            menuMusicPlaying = program.menu.sounds.menuLoopStream->isPlaying();
        });
    ASSERT_EQ(result.frames.size(), 6u);
    EXPECT_EQ(result.frames[4].screen, ScreenState::Menu);
    EXPECT_EQ(result.frames[5].screen, ScreenState::Playing);
    // Play begins in the frame of the click, with the level's ambience and music.
    EXPECT_EQ(result.frames[5].sounds,
              (std::vector<std::string>{"Audio\\fire_weapon_menu.wav", "Audio\\bakgrundsljud.ogg",
                                        "Audio\\level1_loop.ogg"}));
    EXPECT_FALSE(menuMusicPlaying);
}

TEST_F(MenuReplayTest, CreditsSwapTheMusicAndSpaceBringsTheMenuBack) {
    struct Music {
        bool menu, credits;
    };
    // Keyed by frame number, so the checks can look up the frames of the two switches.
    std::map<int, Music> music;
    // The click is a tap because the menu acts on a held button: the pointer still rests on
    // credits when space brings the menu back, and a button still down would choose them again.
    const std::string script =
        std::string(kSkipIntro) + MouseAt(1, 750, 280) + "5 tap LBUTTON\n20 tap SPACE\n";
    const ReplayResult result =
        ReplayScreens(*data, script, 25, [&](const FrameRecord& record, ProgramObjects& program) {
            MenuSounds& sounds = program.menu.sounds;
            music[record.frame] = {sounds.menuLoopStream->isPlaying(),
                                   sounds.creditsStream->isPlaying()};
        });
    ASSERT_EQ(result.frames.size(), 25u);
    EXPECT_EQ(result.frames[5].screen, ScreenState::Credits);
    EXPECT_EQ(result.frames[5].sounds, std::vector<std::string>{"Audio\\credits.ogg"});
    EXPECT_FALSE(music[5].menu);
    EXPECT_TRUE(music[5].credits);
    EXPECT_EQ(result.frames[19].screen, ScreenState::Credits) << "until space";
    EXPECT_EQ(result.frames[20].screen, ScreenState::Menu);
    EXPECT_EQ(result.frames[20].sounds, std::vector<std::string>{"Audio\\menu_loop.ogg"});
    EXPECT_TRUE(music[20].menu);
    EXPECT_FALSE(music[20].credits);
    // Four frames later the menu still stands, so the earlier click is not acted on a second time.
    EXPECT_EQ(result.frames[24].screen, ScreenState::Menu);
}

TEST_F(MenuReplayTest, QuitEndsTheRunOnTheFrameOfTheClick) {
    const std::string script = std::string(kSkipIntro) + MouseAt(1, 750, 400) + "5 down LBUTTON\n";
    const ReplayResult result = ReplayScreens(*data, script, 100);
    EXPECT_EQ(result.exitStatus, 0);
    // 100 frames were asked for, but the run stops after frames 0 to 5; the frame that quits is
    // itself still recorded.
    ASSERT_EQ(result.frames.size(), 6u);
    EXPECT_EQ(result.frames.back().screen, ScreenState::Quit);
}

// No fresh press is needed: with the button held, the first item whose box
// the pointer enters acts, and the menu is gone before it reaches another.
TEST_F(MenuReplayTest, SweepingWithTheButtonHeldTriggersTheFirstItemEntered) {
    struct Sweep {
        const char* name;
        std::vector<std::pair<float, float>> path;  // one point a frame, from frame 1
        std::vector<int> screens;                   // from frame 1
    };
    const int menu = ScreenState::Menu, credits = ScreenState::Credits,
              playing = ScreenState::Playing, quit = ScreenState::Quit;
    // Each path begins outside the boxes with the button already down. The last one passes help,
    // which does nothing, enters credits at (720, 270) and ends where start would be if the menu
    // were still up.
    const Sweep sweeps[] = {
        {"down onto start", {{760, 150}, {760, 215}, {760, 270}}, {menu, playing, playing}},
        {"up onto quit", {{760, 500}, {760, 420}, {760, 410}}, {menu, menu, quit}},
        {"across help up to credits",
         {{600, 330}, {720, 330}, {720, 270}, {720, 220}},
         {menu, menu, credits, credits}},
    };
    for (const Sweep& sweep : sweeps) {
        SCOPED_TRACE(sweep.name);
        std::string script = std::string(kSkipIntro) + "1 down LBUTTON\n";
        for (size_t i = 0; i < sweep.path.size(); ++i)
            script += MouseAt(int(i) + 1, sweep.path[i].first, sweep.path[i].second);
        const ReplayResult result = ReplayScreens(*data, script, int(sweep.path.size()) + 1);
        std::vector<int> screens = Screens(result);
        // Removes frame 0, as the expected screens begin at frame 1.
        screens.erase(screens.begin());
        EXPECT_EQ(screens, sweep.screens);
    }
}

TEST_F(MenuReplayTest, DrawsTheMenuWithThePointerOnTop) {
    struct Probe {
        int x, y;
        MenuPicture picture;
    };
    // With the pointer at (800, 215), the point (805, 220) lies both on the pointer and on the
    // start item, so its colour tells which is drawn last.
    const Probe probes[] = {
        {100, 300, Background}, {512, 5, Bar},       {512, 700, Bar},
        {720, 250, StartItem},  {805, 220, Pointer},  // over the start item
        {250, 400, Pistol},
    };
    const TempFolder shots;
    std::vector<DWORD> pixels;
    ReplayScreens(*data, std::string(kSkipIntro) + MouseAt(1, 800, 215), 3,
                  [&](const FrameRecord& record, ProgramObjects&) {
                      for (const Probe& probe : probes) {
                          // The pointer is placed on frame 1 and the pixels are read on frame 2,
                          // the frame that also has the screenshot.
                          if (record.frame == 2)
                              pixels.push_back(headless::Pixel(probe.x, probe.y));
                      }
                  },
                  {{2, (shots.path() / "menu.png").string()}});
    // The loop below indexes pixels by probe, so a run that never reached frame 2 must stop here.
    ASSERT_EQ(pixels.size(), std::size(probes));
    for (size_t i = 0; i < std::size(probes); ++i) {
        EXPECT_EQ(pixels[i], ScreenPictures::MenuColour(probes[i].picture))
            << "at " << probes[i].x << ", " << probes[i].y;
    }
}

// The bonus page shows only while K, O, B and I are all held.
TEST_F(MenuReplayTest, TheSecondCreditsPageShowsOnlyWhileKobiIsHeld) {
    struct Frame {
        int frame;
        const char* keys;  // events of that frame
        MenuPicture page;
    };
    const Frame frames[] = {
        {10, "", CreditsPage1},
        {11, "down K\n11 down O\n11 down B\n", CreditsPage1},  // three of the four
        {12, "down I\n", CreditsPage2},
        {13, "up O\n", CreditsPage1},
        {14, "down O\n", CreditsPage2},
    };
    const TempFolder shots;
    std::string script = std::string(kSkipIntro) + MouseAt(1, 750, 280) + "3 tap LBUTTON\n";
    std::map<int, std::string> screenshots;
    for (const Frame& f : frames) {
        // Puts the frame number before the first event only, so further events in the same entry
        // carry their own. An entry without keys adds nothing, as a bare number would be no event.
        if (*f.keys)
            script += std::to_string(f.frame) + " " + f.keys;
        screenshots[f.frame] = (shots.path() / (std::to_string(f.frame) + ".png")).string();
    }
    std::map<int, std::pair<DWORD, DWORD>> pageAndPointer;
    ReplayScreens(
        *data, script, 15,
        [&](const FrameRecord& record, ProgramObjects&) {
            if (screenshots.contains(record.frame)) {
                EXPECT_EQ(record.screen, ScreenState::Credits);
                // The first point is the middle of the page. The second lies 10 pixels right of
                // and below the pointer at (750, 280), to show that the pointer is drawn over
                // either page.
                pageAndPointer[record.frame] = {headless::Pixel(512, 384),
                                                headless::Pixel(760, 290)};
            }
        },
        screenshots);
    for (const Frame& f : frames) {
        EXPECT_EQ(pageAndPointer[f.frame].first, ScreenPictures::MenuColour(f.page))
            << "frame " << f.frame;
        EXPECT_EQ(pageAndPointer[f.frame].second, ScreenPictures::MenuColour(Pointer));
    }
}

}  // namespace
