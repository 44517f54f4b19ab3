// A play recorded through the engine's input is a replay script that, played
// back, gives the game the same keys and pointer in every frame.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/ReplayScript.h"
#include "platform/core/EngineInput.h"
#include "platform/core/PlayRecorder.h"
#include "platform/hge.h"
#include "tests/support/TempFolder.h"

namespace {

using platform::EngineInput;
using platform::PadAxis;
using platform::PadButton;
using platform::PlayRecorder;
using platform::ScreenPoint;

constexpr float kStep = 0.01f;
constexpr std::int64_t kCalendar = 1750000000;

// A recorder that does not open fails the test with its reason but does not stop it; the caller
// then gets a null pointer.
std::shared_ptr<PlayRecorder> OpenRecorder(const std::filesystem::path& path) {
    std::string error;
    std::shared_ptr<PlayRecorder> recorder = PlayRecorder::Open(path.string(), kCalendar, error);
    EXPECT_TRUE(recorder) << error;
    return recorder;
}

// What the player does before a step, whether the game aims in it, and
// whether the player closes the window in place of the step.
struct Step {
    // The default does nothing, so an empty Step{} is a frame in which the player touches nothing.
    std::function<void(EngineInput&)> hands = [](EngineInput&) {};
    std::optional<ScreenPoint> aim = std::nullopt;
    bool closesWindow = false;
};

// What a recorded play and its replay are compared by: the held state of all 256 key codes and the
// pointer. The defaulted comparison covers both members.
struct Reading {
    std::array<bool, 256> keys{};
    ScreenPoint pointer;
    bool operator==(const Reading&) const = default;
};

Reading Read(const EngineInput& input) {
    Reading reading;
    for (int key = 0; key < 256; ++key)
        reading.keys[std::size_t(key)] = input.Held(key);
    reading.pointer = input.Pointer();
    return reading;
}

// Runs the steps, with the player's hands or without; the readings of each
// step run.
std::vector<Reading> RunSteps(EngineInput& input, const std::vector<Step>& steps, bool hands) {
    std::vector<Reading> readings;
    for (std::size_t frame = 0; frame < steps.size(); ++frame) {
        // Without hands the steps' input is left out, so whatever the readings show must come from
        // the script being played back.
        if (hands)
            steps[frame].hands(input);
        // Closing takes the place of the step: BeginStep is not called and no reading is added,
        // which is why eleven steps give ten readings.
        if (hands && steps[frame].closesWindow) {
            input.WindowClosed();
            break;
        }
        // In a replay this is what ends the run, as closesWindow is looked at only with hands: the
        // script's quit makes BeginStep return false.
        if (!input.BeginStep(std::int64_t(frame), kStep))
            break;
        // Aiming is the game's doing and not the player's, so it happens in the replay too, after
        // the step has begun and before its reading is taken.
        if (steps[frame].aim)
            input.AimFrom(*steps[frame].aim);
        readings.push_back(Read(input));
    }
    return readings;
}

TEST(PlayRecordingTest, ARecordedPlayGivesTheSameKeysAndPointerInEveryFrame) {
    const ScreenPoint pivot{255, 388};
    const std::vector<Step> steps = {
        {[](EngineInput& in) { in.MovePointer(10, 20); }},
        {[](EngineInput& in) {
            in.SetKey(HGEK_ESCAPE, true);
            in.SetKey(HGEK_ESCAPE, false);  // quicker than a frame
            in.SetPadAxis(17, PadAxis::LeftX, 30000);
        }},
        {[](EngineInput& in) {
            for (int value : {29000, 31000, 32767, 12000})  // a stick's jitter
                in.SetPadAxis(17, PadAxis::LeftX, value);
            in.SetPadAxis(17, PadAxis::LeftY, -9000);
        }},
        {[](EngineInput& in) {
            in.SetPadAxis(17, PadAxis::LeftX, 0);
            in.SetPadAxis(17, PadAxis::LeftY, 0);
            in.MovePointer(10, 20);  // where it was recorded before the sticks moved it
        }},
        {[](EngineInput& in) {
             in.SetPadButton(42, PadButton::A, true);
             in.SetPadButton(17, PadButton::A, true);
             in.SetPadAxis(42, PadAxis::RightX, -32768);
         },
         pivot},
        {[](EngineInput& in) {
             // Pad 42 still has A down from the step before, so only one of the two holders lets
             // go here.
             in.SetPadButton(17, PadButton::A, false);
             in.SetPadAxis(42, PadAxis::TriggerRight, 32767);  // pulled and let go
             in.SetPadAxis(42, PadAxis::TriggerRight, 0);
             in.SetPadAxis(42, PadAxis::RightY, 32767);
         },
         pivot},
        {[](EngineInput& in) {
             in.SetKey(HGEK_RIGHT, true);
             in.SetPadButton(42, PadButton::DpadRight, true);
             // The pad is removed with A, the d-pad and its right stick still pressed, while the
             // keyboard holds RIGHT as well.
             in.RemovePad(42);
         },
         pivot},
        {[](EngineInput& in) {
             in.SetPadButton(99, PadButton::B, true);  // plugged in anew
             in.SetPadAxis(17, PadAxis::RightY, -20000);
             // Comes after pad 99's button and pad 17's stick have been set but before the
             // keyboard changes, so one step mixes pads put to rest with keys that go on changing.
             in.RestPads();
             in.SetKey(HGEK_RIGHT, false);
             in.SetKey('K', true);
         },
         pivot},
        {[](EngineInput& in) { in.SetPadAxis(99, PadAxis::LeftY, 32767); }},
        {},
        {[](EngineInput& in) { in.SetKey('K', false); }, std::nullopt, true},
    };
    TempFolder folder;
    const auto path = folder.path() / "play.txt";
    EngineInput recorded;
    recorded.Record(OpenRecorder(path));
    const std::vector<Reading> live = RunSteps(recorded, steps, true);
    recorded.Record(nullptr);  // the last reference: the file is closed

    auto script = std::make_shared<Script>();
    std::string error;
    ASSERT_TRUE(ParseScript(ReadFile(path), *script, error)) << error << "\n" << ReadFile(path);
    EXPECT_EQ(script->calendarStart, kCalendar);
    // Frames count from 0: ten steps run as frames 0 to 9, and the window closes in place of frame
    // 10.
    EXPECT_EQ(script->quitFrame, 10);
    EngineInput played;
    played.PlayBack(script);
    // The same steps are passed again for their number and their aims; their hands are not called.
    const std::vector<Reading> replayed = RunSteps(played, steps, false);
    ASSERT_EQ(live.size(), 10u);
    // Both sizes are asserted before the loop, which indexes the two lists together.
    ASSERT_EQ(replayed.size(), 10u) << "closed before frame 10";
    for (std::size_t frame = 0; frame < live.size(); ++frame)
        EXPECT_TRUE(replayed[frame] == live[frame]) << "frame " << frame << "\n" << ReadFile(path);
}

TEST(PlayRecordingTest, TheScriptNamesEachStepsEventsOnceAndControllersByNumber) {
    TempFolder folder;
    const auto path = folder.path() / "play.txt";
    {
        // The input holds the only reference to the recorder, so the end of this block lets go of
        // it and the file is complete before it is read below.
        EngineInput input;
        input.Record(OpenRecorder(path));
        input.BeginStep(0, kStep);
        input.MovePointer(1, 2);
        // Two moves before one step leave a single line with the last position, "1 mouse 512.5
        // 300".
        input.MovePointer(512.5f, 300);
        input.SetKey(HGEK_LEFT, true);
        input.SetPadAxis(5, PadAxis::LeftX, -100);
        // No key changes until -9000, which stands for the values before it.
        input.SetPadAxis(5, PadAxis::LeftX, -200);
        // The values -100 and -200 leave no line of their own, while -9000 and -9100 each get one.
        input.SetPadAxis(5, PadAxis::LeftX, -9000);
        input.SetPadAxis(5, PadAxis::LeftX, -9100);
        // Pad 6 is the second controller seen and is written as number 1. The first one's lines
        // carry no number, whatever id it was given.
        input.SetPadButton(6, PadButton::Start, true);
        input.BeginStep(1, kStep);
        // Nothing happened before this step, so the script has no line for frame 2.
        input.BeginStep(2, kStep);
        // Removing the pad with its stick off centre is written as the axis going back to 0, so a
        // replay does not keep it pushed.
        input.RemovePad(5);
        // Pad 7 arrives after pad 5 has gone and is written without a number: it takes the first
        // controller's place, not a third one.
        input.SetPadButton(7, PadButton::Y, true);
        input.BeginStep(3, kStep);
        // The last step begun was 3, so the closing is written for the frame that would have come
        // next, 4.
        input.WindowClosed();
    }
    EXPECT_EQ(ReadFile(path),
              "# The Rozevurivi of Kobi, a recorded play\n"
              "calendar 1750000000\n"
              "1 down LEFT\n"
              "1 axis LEFTX -9000\n"
              "1 axis LEFTX -9100\n"
              "1 pad START down 1\n"
              "1 mouse 512.5 300\n"
              "3 axis LEFTX 0\n"
              "3 pad Y down\n"
              "4 quit\n");
}

TEST(PlayRecordingTest, ARecordingGoesOnlyIntoARegularFile) {
    TempFolder folder;
    const auto fifo = folder.path() / "fifo";
    // Opening a FIFO to write normally waits for a reader, and there is none here; the recorder
    // has to refuse it instead of hanging the test.
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    const struct {
        std::filesystem::path path;
        const char* reason;
    } cases[] = {
        {folder.path(), "something other than a regular file stands in its place"},
        {fifo, "something other than a regular file stands in its place"},
        {folder.path() / "no" / "such" / "folder.txt", "No such file or directory"},
    };
    for (const auto& c : cases) {
        std::string error;
        // The reason is compared in full: the same words for a folder and a FIFO, and the system's
        // own text for a path whose folders do not exist.
        EXPECT_EQ(PlayRecorder::Open(c.path.string(), kCalendar, error), nullptr) << c.path;
        EXPECT_EQ(error, c.reason) << c.path;
    }
}

}  // namespace
