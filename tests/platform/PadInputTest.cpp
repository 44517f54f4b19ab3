// Game controllers as the game reads them, through the engine's input: the
// engine key each button and axis holds, the dead zones, the pointer the
// sticks move and aim, and what a controller that goes lets go of.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "platform/ReplayScript.h"
#include "platform/core/EngineInput.h"
#include "platform/hge.h"

namespace {

using platform::EngineInput;
using platform::PadAxis;
using platform::PadButton;
using platform::ScreenPoint;

constexpr float kStep = 0.01f;  // seconds
// KeyNames lists keys in this order, not in the order they were pressed, and the expected strings
// follow it. A key missing here would never show up in a reading.
constexpr int kGameKeys[] = {HGEK_LEFT,   HGEK_RIGHT, HGEK_UP,      HGEK_DOWN,    HGEK_SPACE,
                             HGEK_ESCAPE, HGEK_ENTER, HGEK_LBUTTON, HGEK_RBUTTON, HGEK_MBUTTON};

std::string KeyNames(const EngineInput& input) {
    std::string names;
    for (const int key : kGameKeys) {
        if (input.Held(key))
            names += (names.empty() ? "" : " ") + ScriptKeyName(key);
    }
    return names;
}

// Runs the script's frames 0 to last through the input, reading the keys and
// the pointer of each.
struct Reading {
    // Names joined by single spaces; empty when none of the game keys is held.
    std::string keys;
    ScreenPoint pointer;
};
// The last frame is included, so the result has last + 1 readings. An input prepared by the
// caller, with a pointer position or an aim, keeps that state going into frame 0.
std::vector<Reading> RunFrames(EngineInput& input, const std::string& text, int last) {
    auto script = std::make_shared<Script>();
    std::string error;
    EXPECT_TRUE(ParseScript(text, *script, error)) << error;
    input.PlayBack(script);
    std::vector<Reading> readings;
    for (int frame = 0; frame <= last; ++frame) {
        // Takes in the script's events for this frame, so the keys and pointer must be read after
        // it.
        input.BeginStep(frame, kStep);
        readings.push_back({KeyNames(input), input.Pointer()});
    }
    return readings;
}

TEST(PadInputTest, EachButtonAndAxisHoldsItsEngineKeyBeyondItsDeadZone) {
    // A stick must go beyond 8000 (-8000 holds nothing, -8001 holds LEFT), while the trigger
    // already counts at 8000. The left stick's vertical axis holds no key and does not cancel a
    // sideways push, however large it is. A number after the event names another controller;
    // without one it is the first.
    const struct {
        const char* events;  // of frame 0
        const char* held;
    } cases[] = {
        {"0 pad A down", "UP"},
        {"0 pad B down", "SPACE"},
        {"0 pad X down", ""},
        {"0 pad Y down", ""},
        {"0 pad START down", "ESCAPE"},
        {"0 pad BACK down", ""},
        {"0 pad LEFTSHOULDER down", ""},
        {"0 pad RIGHTSHOULDER down", "LBUTTON"},
        {"0 pad DPUP down", "UP"},
        {"0 pad DPDOWN down", ""},
        {"0 pad DPLEFT down", "LEFT"},
        {"0 pad DPRIGHT down", "RIGHT"},
        {"0 axis LEFTX -32768", "LEFT"},
        {"0 axis LEFTX 32767", "RIGHT"},
        {"0 axis LEFTX -8000", ""},
        {"0 axis LEFTX -8001", "LEFT"},
        {"0 axis LEFTX 8001", "RIGHT"},
        {"0 axis LEFTX -20000\n0 axis LEFTY 25000", "LEFT"},
        {"0 axis LEFTX 3000\n0 axis LEFTY -32768", ""},
        {"0 axis LEFTY 32767", ""},
        {"0 axis RIGHTX -32768", ""},
        {"0 axis RIGHTY 32767", ""},
        {"0 axis TRIGGERLEFT 32767", ""},
        {"0 axis TRIGGERRIGHT 7999", ""},
        {"0 axis TRIGGERRIGHT 8000", "LBUTTON"},
        {"0 axis TRIGGERRIGHT 32767", "LBUTTON"},
        {"0 pad A down\n0 pad DPUP down\n0 pad START down", "UP ESCAPE"},
        {"0 pad DPLEFT down\n0 pad DPRIGHT down 1", "LEFT RIGHT"},
    };
    for (const auto& c : cases) {
        // A new input for each case, so no key held by one row leaks into the next.
        EngineInput input;
        EXPECT_EQ(RunFrames(input, c.events, 0).back().keys, c.held) << c.events;
    }
}

// Each reading: the keys held in frames 0, 1, 2, ... joined by '|'.
TEST(PadInputTest, AKeyHeldByTheKeyboardAndControllersIsLetGoWithTheLastAndQuickPressesAreSeen) {
    // An engine key stays held while at least one source holds it, and the d-pad and stick of one
    // controller count as separate sources. LEFTX 100 lies inside the dead zone and so lets go as
    // a centred stick would. A press and release within one frame still shows for that frame.
    const struct {
        const char* what;
        const char* script;
        std::vector<const char*> readings;
    } cases[] = {
        {"keyboard first",
         "0 down LEFT\n1 pad DPLEFT down\n2 up LEFT\n3 pad DPLEFT up",
         {"LEFT", "LEFT", "LEFT", ""}},
        {"controller first",
         "0 axis LEFTX -32768\n1 down LEFT\n2 axis LEFTX 0\n3 up LEFT",
         {"LEFT", "LEFT", "LEFT", ""}},
        {"two controllers",
         "0 pad A down\n0 pad A down 1\n1 pad A up\n2 pad A up 1",
         {"UP", "UP", ""}},
        {"the stick and the d-pad of one controller",
         "0 pad DPRIGHT down\n0 axis LEFTX 32767\n1 pad DPRIGHT up\n2 axis LEFTX 100",
         {"RIGHT", "RIGHT", ""}},
        {"a button pressed quicker than a frame", "0 pad A down\n0 pad A up", {"UP", ""}},
        {"a trigger pulled and let go before a frame",
         "1 axis TRIGGERRIGHT 32767\n1 axis TRIGGERRIGHT 0",
         {"", "LBUTTON", ""}},
    };
    for (const auto& c : cases) {
        EngineInput input;
        // The number of expected readings sets how many frames run: three readings mean frames 0
        // to 2.
        const std::vector<Reading> readings =
            RunFrames(input, c.script, int(c.readings.size()) - 1);
        for (std::size_t frame = 0; frame < readings.size(); ++frame)
            EXPECT_EQ(readings[frame].keys, c.readings[frame]) << c.what << ", frame " << frame;
    }
}

void ExpectNear(ScreenPoint seen, ScreenPoint expected, const char* what) {
    EXPECT_NEAR(seen.x, expected.x, 0.01) << what;
    EXPECT_NEAR(seen.y, expected.y, 0.01) << what;
}

TEST(PadInputTest, InPlayTheRightStickPutsTheCrossAtItsDistanceFromThePivotOnTheScreen) {
    // The cross stands 200 pixels from the pivot, so a diagonal push moves it about 141.4 along
    // each axis.
    const float kDiagonal = 200 / std::sqrt(2.0f);
    // Only the direction counts once the stick is out of its dead zone. That zone is round: 5600
    // on both axes is a push of about 7920, still under 8000. At the edge the cross is pulled back
    // along its line: from (1000, 700) it meets x = 1023 after 23 pixels, so y is 723, not the 841
    // of the full distance.
    const struct {
        const char* what;
        const char* stick;  // events of frame 0
        ScreenPoint pivot;
        ScreenPoint cross;  // from (600, 500)
    } cases[] = {
        {"right", "0 axis RIGHTX 32767", {255, 388}, {455, 388}},
        {"up", "0 axis RIGHTY -32768", {255, 388}, {255, 188}},
        {"down and left",
         "0 axis RIGHTX -20000\n0 axis RIGHTY 20000",
         {547, 424},
         {547 - kDiagonal, 424 + kDiagonal}},
        {"inside the dead zone it stays",
         "0 axis RIGHTX 5600\n0 axis RIGHTY 5600",
         {547, 424},
         {600, 500}},
        {"the left stick does not aim", "0 axis LEFTX 32767", {547, 424}, {600, 500}},
        {"two controllers point together",
         "0 axis RIGHTX 32767\n0 axis RIGHTY -32768 1",
         {547, 424},
         {547 + kDiagonal, 424 - kDiagonal}},
        {"the screen's edge comes first", "0 axis RIGHTX 32767", {950, 424}, {1023, 424}},
        {"along the same line",
         "0 axis RIGHTX 16000\n0 axis RIGHTY 16000",
         {1000, 700},
         {1023, 723}},
        {"the top edge", "0 axis RIGHTY -32768", {547, 100}, {547, 0}},
    };
    for (const auto& c : cases) {
        EngineInput input;
        input.MovePointer(600, 500);
        // Without this aim the step would treat the sticks as in a menu and move the pointer
        // itself; the case with the left stick would end at (606, 500).
        input.AimFrom(c.pivot);  // as in every frame of play
        RunFrames(input, c.stick, 0);
        // The stick was pushed in the step just run, so it takes this second aim to place the
        // cross by it.
        input.AimFrom(c.pivot);
        ExpectNear(input.Pointer(), c.cross, c.what);
    }
}

TEST(PadInputTest, ElsewhereEitherStickMovesThePointerAtASteadySpeedWithinTheScreen) {
    // At a step of 0.01 s this is 600 pixels a second.
    const float kPerFrame = 6;  // pixels
    // Speed does not depend on how far a stick is pushed, and both sticks together move no faster
    // than one: 18 pixels over three frames become about 12.7 on each axis. Each stick is held
    // against its dead zone before they are combined, since 7000 on one and -7000 on the other
    // would together exceed 8000. The edges clamp, so 1015 + 18 stops at 1023.
    const struct {
        const char* what;
        const char* sticks;  // events of frame 0
        ScreenPoint from;
        ScreenPoint after3;  // three frames later
    } cases[] = {
        {"left stick right", "0 axis LEFTX 32767", {100, 100}, {100 + 3 * kPerFrame, 100}},
        {"right stick up", "0 axis RIGHTY -32768", {100, 100}, {100, 100 - 3 * kPerFrame}},
        {"a slight push moves as fast",
         "0 axis LEFTX -9000",
         {100, 100},
         {100 - 3 * kPerFrame, 100}},
        {"both sticks together",
         "0 axis LEFTX 32767\n0 axis RIGHTY 32767",
         {100, 100},
         {100 + 3 * kPerFrame / std::sqrt(2.0f), 100 + 3 * kPerFrame / std::sqrt(2.0f)}},
        {"inside the dead zone", "0 axis LEFTX 7000\n0 axis RIGHTY -7000", {100, 100}, {100, 100}},
        {"stops at the right edge", "0 axis LEFTX 32767", {1015, 300}, {1023, 300}},
        {"stops at the top", "0 axis LEFTY -32768", {300, 4}, {300, 0}},
    };
    for (const auto& c : cases) {
        EngineInput input;
        input.MovePointer(c.from.x, c.from.y);
        // Frames 0 to 2 make the three steps; the stick events come only in frame 0 and the sticks
        // stay pushed.
        const std::vector<Reading> readings = RunFrames(input, c.sticks, 2);
        ExpectNear(readings.back().pointer, c.after3, c.what);
    }
}

TEST(PadInputTest, TheSticksMoveThePointerOnlyInStepsAfterOnesWithoutAim) {
    EngineInput input;
    input.MovePointer(300, 300);
    // Stays pushed for the whole test, so whether the pointer moves depends only on the aims
    // between the steps.
    input.SetPadAxis(0, PadAxis::LeftX, 32767);
    input.BeginStep(0, kStep);
    EXPECT_EQ(input.Pointer(), (ScreenPoint{306, 300})) << "the menu";
    input.AimFrom({547, 424});
    EXPECT_EQ(input.Pointer(), (ScreenPoint{306, 300})) << "the right stick rests: it stays";
    input.BeginStep(1, kStep);
    EXPECT_EQ(input.Pointer(), (ScreenPoint{306, 300})) << "play: the left stick walks";
    input.AimFrom({547, 424});
    // An aim holds back the sticks for one following step. Step 2 uses up the one given after step
    // 1, and with none given since, step 3 moves the pointer by 6 pixels again.
    input.BeginStep(2, kStep);
    EXPECT_EQ(input.Pointer(), (ScreenPoint{306, 300})) << "the step after the last aim";
    input.BeginStep(3, kStep);
    EXPECT_EQ(input.Pointer(), (ScreenPoint{312, 300})) << "back in the menu";
}

TEST(PadInputTest, AControllerThatGoesLetsGoOfWhatItHeldAndOnlyThat) {
    // HGEK_RIGHT is held twice, by the keyboard and by controller 7, so it must outlive that
    // controller. ESCAPE comes from controller 8 and must stay as well.
    EngineInput input;
    input.SetKey(HGEK_RIGHT, true);
    input.SetPadButton(7, PadButton::DpadRight, true);
    input.SetPadButton(7, PadButton::A, true);
    input.SetPadAxis(7, PadAxis::TriggerRight, 32767);
    input.SetPadButton(8, PadButton::Start, true);
    input.BeginStep(0, kStep);
    EXPECT_EQ(KeyNames(input), "RIGHT UP ESCAPE LBUTTON");
    input.RemovePad(7);
    input.BeginStep(1, kStep);
    EXPECT_EQ(KeyNames(input), "RIGHT ESCAPE") << "the keyboard's and the other controller's";
    // The number is used again after its removal: only the button pressed now counts, and the
    // d-pad and trigger held before do not come back.
    input.SetPadButton(7, PadButton::A, true);
    input.BeginStep(2, kStep);
    EXPECT_EQ(KeyNames(input), "RIGHT UP ESCAPE") << "plugged in again, it plays again";
    // Lets go of what the controllers hold, here UP and ESCAPE; the keyboard's RIGHT is released
    // by its own call.
    input.RestPads();
    input.SetKey(HGEK_RIGHT, false);
    input.BeginStep(3, kStep);
    EXPECT_EQ(KeyNames(input), "") << "the window lost the focus";
}

}  // namespace
