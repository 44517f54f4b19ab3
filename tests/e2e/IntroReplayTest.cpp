// The intro as the program plays it: its timeline, its pictures' release, its
// sounds, the skip with Escape, and the start-up failure.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>

#include "app/Program.h"
#include "platform/headless.h"
#include "platform/hgesprite.h"
#include "tests/screens/ScreenReplay.h"
#include "world/ScreenState.h"

namespace {

// Plays the whole program headlessly from a script of key and mouse events and checks what the
// intro did, frame by frame. PlayIntro wraps ReplayScreens and collects each run into an IntroRun;
// the fixture keeps one such run, without input, that several tests read. The tests that need
// input, a missing picture, screenshots or the live sound objects play a run of their own, and
// most of them take their timing from the shared one. Textures and sounds change while the program
// runs, so they are sampled in the inspect callback and not after the run has ended.
constexpr const char* kIntroFolder = "GameImages\\Intro\\";
// Compared as a whole with the text of a reported message, so the encoding of this source file
// matters for the letters outside ASCII.
constexpr const char* kIntroFailure =
    "Nåt sket sig med bildladdningen till introt! Error för fan! :(";

// The phases in the order they are played.
const std::vector<int> kPlayOrder = {0,  1,  2,  3,  4,  5,  6,  666, 7,  8,  9,  10,
                                     11, 12, 13, 14, 15, 16, 17, 18,  19, 20, 21, 22,
                                     23, 24, 25, 26, 27, 28, 29, 30,  31, 32};

// Gives the position in play order, which is not the phase number: 666 is at index 7 and phase 7
// at index 8. A phase that is not in the list gives 34, the size of the list.
int PlayIndex(int phase) {
    return int(std::find(kPlayOrder.begin(), kPlayOrder.end(), phase) - kPlayOrder.begin());
}

// Keeps the live textures under the intro folder and strips the folder, so
// "GameImages\Intro\ants.png" becomes "ants.png". The extension stays, and a name that is listed
// twice stays twice.
std::vector<std::string> LiveIntroPictures() {
    std::vector<std::string> names;
    for (const std::string& name : headless::LiveTextureNames()) {
        if (name.starts_with(kIntroFolder))
            names.push_back(name.substr(std::string(kIntroFolder).size()));
    }
    // Sorted so that a comparison with an expected list does not depend on the order in which the
    // textures are reported.
    std::sort(names.begin(), names.end());
    return names;
}

// Asks the listed streams one by one and stops at the first that plays. A stream missing from this
// list goes unnoticed, so a sound added to the intro has to be added here too. The list holds
// pointers, which spares copying the stream handles.
bool AnyIntroSoundPlaying(IntroSounds& sounds) {
    for (const OutputStreamPtr* sound :
         {&sounds.logoSound, &sounds.noiseLoop, &sounds.eruptionSound, &sounds.storyLoop,
          &sounds.mixdownLoop, &sounds.logoDropSound, &sounds.spaceLoop, &sounds.transformSound1,
          &sounds.transformSound2, &sounds.lavaLoop, &sounds.logoDropdownSound,
          &sounds.spaceAmbience, &sounds.giggleSound, &sounds.wishboxSound}) {
        if ((*sound)->isPlaying())
            return true;
    }
    return false;
}

// What one run showed of the intro, frame by frame.
struct IntroRun {
    int exitStatus = 0;
    std::vector<FrameRecord> frames;
    std::vector<float> fadeAlpha;                            // after each frame
    // Filled on the first frame of a phase; if a phase were entered a second time, the later list
    // would replace the earlier one.
    std::map<int, std::vector<std::string>> liveOnEntering;  // phase -> intro textures
    int menuFrame = -1;                                      // the first frame of the menu
    std::vector<std::string> liveAtMenu;
    // Starts at -1 so that a run which never reaches the menu cannot pass a check for 0.
    int staleFreesAtMenu = -1;
    // The default equals the wanted result, so this says something only once menuFrame is known to
    // be set.
    bool introSoundPlayingAtMenu = false;
    std::vector<headless::Message> messages;

    // Searches from the start and gives -1 for a phase that was never shown. Frames without an
    // intro phase never match.
    int FirstFrameOf(int phase) const {
        for (const FrameRecord& record : frames) {
            if (record.introPhase == phase)
                return record.frame;
        }
        return -1;
    }
};

// Its own inspect callback records first and then calls the optional extra one, which gets the
// same frame and the live program objects. The callback writes to locals by reference, and the
// results are moved out after ReplayScreens has returned.
IntroRun PlayIntro(const ScreenPictures& data, const std::string& script, int frames,
                   std::map<int, std::string> screenshots = {}, Inspect more = nullptr) {
    IntroRun run;
    // Empty rather than 0, so that phase 0 on the very first frame counts as entered.
    std::optional<int> lastPhase;
    const auto inspect = [&](const FrameRecord& record, ProgramObjects& program) {
        run.fadeAlpha.push_back(program.intro.fadeAlpha);
        if (record.introPhase && record.introPhase != lastPhase)
            run.liveOnEntering[*record.introPhase] = LiveIntroPictures();
        lastPhase = record.introPhase;
        // The guard on menuFrame keeps the first menu frame; without it each later menu frame
        // would overwrite the samples.
        if (record.screen == ScreenState::Menu && run.menuFrame < 0) {
            run.menuFrame = record.frame;
            run.liveAtMenu = LiveIntroPictures();
            run.staleFreesAtMenu = headless::StaleTextureFrees();
            run.introSoundPlayingAtMenu = AnyIntroSoundPlaying(program.intro.sounds);
        }
        if (more)
            more(record, program);
    };
    ReplayResult result = ReplayScreens(data, script, frames, inspect, std::move(screenshots));
    run.exitStatus = result.exitStatus;
    run.frames = std::move(result.frames);
    // Fetched after the run, so that messages of a start-up that failed before its first frame are
    // included.
    run.messages = headless::TakeMessages();
    return run;
}

// 128 seconds at 100 frames per second. The menu is expected at about 127 seconds, give or take
// half a second, so some frames of it are recorded as well.
constexpr int kWholeIntro = 12800;

// Shares one long run among the tests, since playing 12800 frames for each of them would be slow.
// The shared run is for reading only, and a test that changes the picture data has to put it back.
class IntroReplayTest : public ::testing::Test {
  protected:
    // The pictures must exist before the run, which is played from them.
    static void SetUpTestSuite() {
        data = new ScreenPictures;
        untouched = new IntroRun(PlayIntro(*data, "", kWholeIntro));
    }
    static void TearDownTestSuite() {
        delete untouched;
        delete data;
    }

    static ScreenPictures* data;
    static IntroRun* untouched;  // nobody touches a key
};
ScreenPictures* IntroReplayTest::data = nullptr;
IntroRun* IntroReplayTest::untouched = nullptr;

TEST_F(IntroReplayTest, PlaysEveryPhaseInOrderAndForItsTimeThenShowsTheMenu) {
    // The length of each phase at 100 frames per second, in play order. The
    // first blink of phase 14 comes up to half a second into it.
    struct Length {
        int phase;
        double seconds;
        // Eight frames either way: 745 frames in phase 1 make 7.45 seconds and pass against 7.4.
        double tolerance = 0.08;
    };
    const Length lengths[] = {
        {0, 2.3},   {1, 7.4},       {2, 1.3},  {3, 8.7},  {4, 4.9},  {5, 2.6},  {6, 4.3},
        {666, 0.6}, {7, 15.7},      {8, 0.6},  {9, 9.2},  {10, 0.5}, {11, 3.5}, {12, 6.4},
        {13, 2.6},  {14, 5.5, 0.5}, {15, 4.0}, {16, 0.5}, {17, 5.6}, {18, 4.3}, {19, 0.5},
        {20, 1.6},  {21, 1.1},      {22, 1.5}, {23, 0.5}, {24, 1.6}, {25, 1.1}, {26, 1.5},
        {27, 9.0},  {28, 0.5},      {29, 4.5}, {30, 0.5}, {31, 3.0}, {32, 9.3},
    };
    std::vector<int> phases;
    std::map<int, int> framesIn;
    // Collapses the frames into the sequence of phases and counts the frames of each. It stops at
    // the first frame without a phase, so the menu frames at the end are not counted.
    for (const FrameRecord& record : untouched->frames) {
        if (!record.introPhase)
            break;
        // Compares with the previous entry only, so a phase that came back later would be listed
        // twice and break the comparison with kPlayOrder.
        if (phases.empty() || phases.back() != *record.introPhase)
            phases.push_back(*record.introPhase);
        ++framesIn[*record.introPhase];
    }
    EXPECT_EQ(phases, kPlayOrder);
    for (const Length& length : lengths) {
        // A phase that was never played reads as 0 frames here and fails.
        EXPECT_NEAR(framesIn[length.phase] / 100.0, length.seconds, length.tolerance)
            << "phase " << length.phase;
    }

    // Has to stop the test: menuFrame is the index on the next line, and -1 would turn into a huge
    // size_t.
    ASSERT_GT(untouched->menuFrame, 0) << "the intro never ended";
    const FrameRecord& menu = untouched->frames[size_t(untouched->menuFrame)];
    EXPECT_NEAR(menu.time, 127, 0.5);
    EXPECT_EQ(menu.sounds, std::vector<std::string>{"Audio\\menu_loop.ogg"});
    EXPECT_EQ(untouched->frames.back().screen, ScreenState::Menu) << "the menu stays";
}

TEST_F(IntroReplayTest, ReleasesEachPictureOnLeavingItsPhaseAndOnlyOnce) {
    // Maps a phase to the pictures that must be gone once the next phase in play order begins.
    const std::map<int, std::vector<std::string>> releasedOnLeaving = {
        {3, {"ants", "ants_2"}},
        {5, {"wishbox", "pres"}},
        {7, {"rymd_1", "rymdskepp_1"}},
        {9, {"innan_utbrottet"}},
        {11, {"blandar_gift"}},
        {14, {"halleri_1_1", "halleri_1_2", "halleri_2_1", "halleri_2_2"}},
        {16, {"springer_ivag"}},
        {17, {"vulkanen_skakar"}},
        {18, {"vulkanutbrott", "vulkanutbrott_bakgrund"}},
        {22, {"forvandling_2_1", "forvandling_2_2", "forvandling_2_3"}},
        {26, {"forvandling_1_1", "forvandling_1_2", "forvandling_1_3"}},
        {27, {"efter_utbrottet"}},
        {29, {"rymd_2", "rymdskepp_2"}},
        {32,
         {"landat_bakgrund", "landat_arg", "landat_ledsen", "landat_pistol", "planet", "svart",
          "svart2"}},
    };
    for (int phase : kPlayOrder) {
        std::vector<std::string> expected;
        for (const auto& [leftPhase, names] : releasedOnLeaving) {
            // A picture is still expected while its last phase is the current one or lies ahead.
            // Positions are compared because the numbers mislead: on entering 666, rymd_1 is still
            // needed for phase 7, though 7 is less than 666.
            if (PlayIndex(leftPhase) >= PlayIndex(phase)) {
                for (const std::string& name : names)
                    expected.push_back(name + ".png");
            }
        }
        std::sort(expected.begin(), expected.end());
        // at() throws for a phase that was never entered, so a missing phase cannot pass as an
        // empty list.
        EXPECT_EQ(untouched->liveOnEntering.at(phase), expected) << "entering phase " << phase;
    }
    // The table above names 32 pictures; the total is checked on its own.
    EXPECT_EQ(untouched->liveOnEntering.at(0).size(), 32u);
    EXPECT_TRUE(untouched->liveAtMenu.empty());
    // The lists of live textures cannot show a second release of the same picture, so the count of
    // stale frees is checked separately.
    EXPECT_EQ(untouched->staleFreesAtMenu, 0);
}

TEST_F(IntroReplayTest, StartsEachSoundInItsPhase) {
    std::vector<std::pair<int, std::string>> started;  // phase -1 is the menu
    for (const FrameRecord& record : untouched->frames) {
        for (const std::string& sound : record.sounds) {
            const std::pair<int, std::string> start{record.introPhase.value_or(-1), sound};
            // The logo sound starts again whenever it has ended in phase 1.
            const bool logoAgain =
                sound == "Audio\\logo.ogg" && !started.empty() && started.back() == start;
            if (!logoAgain)
                started.push_back(start);
        }
    }
    // The order counts, also within a phase. The space loop appears twice because it starts anew
    // in phase 28.
    const std::vector<std::pair<int, std::string>> expected = {
        {1, "Audio\\logo.ogg"},
        {3, "Audio\\logo_antdrop.ogg"},
        {4, "Audio\\logo_dropdown.ogg"},
        {4, "Audio\\wishbox.ogg"},
        {6, "Audio\\space_ambiance.ogg"},
        {6, "Audio\\space_loop.ogg"},
        {9, "Audio\\intro_fnitter.ogg"},
        {10, "Audio\\story_loop2.ogg"},
        {12, "Audio\\lava_bubbel.ogg"},
        {15, "Audio\\buller_1.ogg"},
        {18, "Audio\\utbrott.ogg"},
        {19, "Audio\\monster2_transform.ogg"},
        {23, "Audio\\monster1_transform.ogg"},
        {28, "Audio\\space_loop.ogg"},
        {-1, "Audio\\menu_loop.ogg"},
    };
    EXPECT_EQ(started, expected);
}

TEST_F(IntroReplayTest, FadesTheSpaceLoopsInAndOutAroundTheFirstFlight) {
    // The starting values lie outside what is expected below, so a phase that is never reached
    // fails its check.
    float ambienceAtFlight = -1, loopPeak = 0, loopWhenLanded = -1;
    bool ambienceStopped = false;
    // Ends on the first frame of phase 8, so the values taken there are those of the moment of
    // landing. The script is empty as in the shared run, which is why its frame numbers fit.
    PlayIntro(*data, "", untouched->FirstFrameOf(8) + 1, {},
              [&](const FrameRecord& record, ProgramObjects& program) {
                  IntroSounds& sounds = program.intro.sounds;
                  // Overwritten on each frame of phase 666, so the value of its last frame
                  // remains.
                  if (record.introPhase == 666)
                      ambienceAtFlight = sounds.spaceAmbience->getVolume();
                  // The loop is silent again by phase 8, so its loudest moment has to be caught on
                  // the way.
                  if (record.introPhase == 7)
                      loopPeak = std::max(loopPeak, sounds.spaceLoop->getVolume());
                  if (record.introPhase == 8) {
                      loopWhenLanded = sounds.spaceLoop->getVolume();
                      ambienceStopped = !sounds.spaceAmbience->isPlaying();
                  }
              });
    // Phase 6 lasts 4.3 seconds, which gives 0.215. Another 0.6 seconds of rising in phase 666
    // would add 0.03 and exceed the tolerance, so the volume has to hold there.
    EXPECT_NEAR(ambienceAtFlight, 0.05 * 4.3, 0.01) << "rises at 0.05 per second in phase 6";
    EXPECT_NEAR(loopPeak, 0.5, 0.01);
    EXPECT_FLOAT_EQ(loopWhenLanded, 0);
    EXPECT_TRUE(ambienceStopped);
}

TEST_F(IntroReplayTest, IgnoresEveryKeyButEscapeAndTheMouse) {
    // Space and the letter keys stay down to the end, while the mouse button is released at frame
    // 5000, so both held and released input is covered.
    const IntroRun run = PlayIntro(*data,
                                   "0 down SPACE\n0 down LBUTTON\n0 mouse 700 200\n"
                                   "300 down LEFT\n300 down K\n300 down O\n300 down B\n"
                                   "300 down I\n5000 mouse 10 10\n5000 up LBUTTON\n",
                                   untouched->menuFrame + 1);
    // Equal lengths make the indexing into both runs below valid.
    ASSERT_EQ(run.frames.size(), untouched->menuFrame + 1u);
    for (size_t i = 0; i < run.frames.size(); ++i) {
        // Stops at the first difference; one shift in timing would otherwise report thousands of
        // frames.
        ASSERT_EQ(run.frames[i].introPhase, untouched->frames[i].introPhase) << "frame " << i;
    }
    EXPECT_EQ(run.menuFrame, untouched->menuFrame);
}

// Escape fades the screen to black at 200 per second from the shared fade
// level where it stands, the phase standing still, then the menu comes.
TEST_F(IntroReplayTest, EscapeFadesToBlackFromTheCurrentLevelThenEndsTheIntro) {
    struct Case {
        int phase;
        int framesIn;  // when Escape goes down, counted from the phase's first frame
    };
    const Case cases[] = {
        {0, 0},     // the very first frame: the screen is already black
        {1, 100},   // the logo fully shown
        {4, 300},   // halfway through the "presents" fade
        {666, 20},  // the planet fading in
        {7, 100},   // after the planet has faded in: at 255 already
        {13, 100},  // the pair of halleri pictures fading in
        {32, 900},  // the last fade
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("Escape in phase " + std::to_string(c.phase));
        const int escape = untouched->FirstFrameOf(c.phase) + c.framesIn;
        // The level left by the frame before Escape, from which the fade goes on. Frame 0 has no
        // frame before it and starts fully black, at 255.
        const float level = escape > 0 ? untouched->fadeAlpha[size_t(escape - 1)] : 255.0f;
        // 200 per second is 2 per frame. From level 0 this takes ceil(127.5) = 128 frames; from
        // 255 it takes none, and the menu comes on the frame of the key itself.
        const int fadeFrames = int(std::ceil((255 - level) / 2));
        // The two extra frames are the first of the menu and one after it.
        const IntroRun run =
            PlayIntro(*data, std::to_string(escape) + " tap ESCAPE\n", escape + fadeFrames + 2);
        // The loop and the index below rely on menuFrame, so a wrong value ends the test here.
        ASSERT_EQ(run.menuFrame, escape + fadeFrames) << "from the level " << level;
        for (int frame = escape; frame < run.menuFrame; ++frame) {
            EXPECT_EQ(run.frames[size_t(frame)].introPhase, c.phase) << "frame " << frame;
            // The frame of the key already adds its 2, hence the + 1. From level 0 the 128th frame
            // would reach 256 and is held at 255.
            EXPECT_FLOAT_EQ(run.fadeAlpha[size_t(frame)],
                            std::min(255.0f, level + 2.0f * float(frame - escape + 1)));
        }
        EXPECT_TRUE(run.liveAtMenu.empty()) << "everything left is released";
        EXPECT_EQ(run.staleFreesAtMenu, 0);
        EXPECT_FALSE(run.introSoundPlayingAtMenu);
        EXPECT_EQ(run.frames[size_t(run.menuFrame)].sounds,
                  std::vector<std::string>{"Audio\\menu_loop.ogg"});
    }
}

TEST_F(IntroReplayTest, WithoutTheFirstSpacePicturesTheProgramStopsBeforeItsFirstFrame) {
    struct Case {
        const char* missing;
        bool starts;
    };
    const Case cases[] = {
        {"GameImages\\Intro\\rymd_1.png", false},
        {"GameImages\\Intro\\rymdskepp_1.png", false},
        {"GameImages\\Intro\\planet.png", true},  // no other picture is required
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.missing);
        data->Remove(c.missing);
        const IntroRun run = PlayIntro(*data, "", 10);
        // Put back before anything is checked, since the other cases and tests use the same
        // pictures.
        data->Restore(c.missing);
        const bool reported =
            std::any_of(run.messages.begin(), run.messages.end(), [](const headless::Message& m) {
                return m.text == kIntroFailure && m.caption == "Error";
            });
        // Covers both directions: a missing planet picture must not bring up this message.
        EXPECT_EQ(reported, !c.starts);
        EXPECT_EQ(run.exitStatus, c.starts ? 0 : 1);
        EXPECT_EQ(run.frames.size(), c.starts ? 10u : 0u);
    }
}

// Screenshots of chosen frames: what each phase draws, and where.
TEST_F(IntroReplayTest, DrawsThePicturesOfEachPhaseUnderTheFaderAndTheBars) {
    using Picture = Intro::Picture;
    // Coordinates are floats because some derive from the intro's moving positions; they are cut
    // to whole pixels when the pixel is read.
    struct Probe {
        float x, y;
        std::uint32_t colour;
    };
    struct Case {
        int phase;
        int framesIn;
        // A function rather than a list, because the pictures move: it is called on the probed
        // frame with the intro as it then stands.
        std::function<std::vector<Probe>(const Intro&)> probes;
    };
    const std::uint32_t black = 0xFF000000, white = 0xFFFFFFFF;
    auto colour = [](Picture picture) { return ScreenPictures::IntroColour(picture); };
    const Case cases[] = {
        {0, 0,
         [&](const Intro&) {
             return std::vector<Probe>{{0, 0, black}, {1023, 767, black}};  // all under the fader
         }},
        {1, 300,
         [&](const Intro& intro) {
             return std::vector<Probe>{{512, 5, white},  // no bars yet
                                       {intro.posX + 150, intro.posY + 100, colour(Intro::wishbox)},
                                       {intro.pos2X + 150, 457, colour(Intro::ants)}};
         }},
        {3, 200,
         [&](const Intro& intro) {
             return std::vector<Probe>{{intro.pos2X + 150, 457, colour(Intro::ants_2)}};
         }},
        {11, 100,
         [&](const Intro&) {
             return std::vector<Probe>{
                 {512, 5, black}, {512, 762, black}, {512, 384, colour(Intro::blandar_gift)}};
         }},
        {18, 100,
         [&](const Intro&) {
             return std::vector<Probe>{{512, 384, colour(Intro::vulkanutbrott)},
                                       {60, 384, colour(Intro::vulkanutbrott_bakgrund)}};
         }},
        {31, 100,
         [&](const Intro&) {
             return std::vector<Probe>{{365 + 128, 255 + 128, colour(Intro::landat_ledsen)},
                                       {100, 300, colour(Intro::landat_bakgrund)},
                                       {512, 700, black}};
         }},
    };
    const TempFolder shots;
    std::map<int, std::string> screenshots;
    std::map<int, const Case*> caseAt;
    for (const Case& c : cases) {
        const int frame = untouched->FirstFrameOf(c.phase) + c.framesIn;
        screenshots[frame] = (shots.path() / (std::to_string(frame) + ".png")).string();
        // Points into the cases array, which outlives the run. Two cases on the same frame would
        // replace one another, and the count at the end would then fall short.
        caseAt[frame] = &c;
    }
    int checked = 0;
    // The map is ordered by frame, so its last key is the latest probe and the run ends right
    // after it.
    PlayIntro(*data, "", screenshots.rbegin()->first + 1, screenshots,
              [&](const FrameRecord& record, ProgramObjects& program) {
                  const auto found = caseAt.find(record.frame);
                  if (found == caseAt.end())
                      return;
                  ++checked;
                  EXPECT_EQ(record.introPhase, found->second->phase);
                  for (const Probe& probe : found->second->probes(program.intro)) {
                      EXPECT_EQ(headless::Pixel(int(probe.x), int(probe.y)), probe.colour)
                          << "phase " << found->second->phase << " at " << probe.x << ", "
                          << probe.y;
                  }
              });
    // The checks sit in the callback and would be silently skipped if a frame never came, so their
    // number is checked as well.
    EXPECT_EQ(checked, int(std::size(cases)));
}

}  // namespace
