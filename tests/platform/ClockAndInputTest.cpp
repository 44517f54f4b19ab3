/*
 * Drives the headless engine and the key classes one frame at a time and compares what each frame
 * sees with a table or a formula. The engine tests cover the reference count, the fixed 10 ms
 * clock, the end of the loop and the input fed in through the headless functions. KeyTrigger turns
 * the engine's held state into presses and releases, while KeyLatch is fed events directly and
 * keeps quick presses visible for a frame. Keys and pointer set through the headless functions are
 * put back at the end of a test, so that they do not reach the next one.
 */
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "platform/core/KeyLatch.h"
#include "platform/headless.h"
#include "tests/support/TestEngine.h"
#include "world/KeyTrigger.h"

namespace {

TEST(EngineTest, OneSharedInterfaceCountsItsReferences) {
    HGE* first = hgeCreate(HGE_VERSION);
    HGE* second = hgeCreate(HGE_VERSION);
    EXPECT_EQ(first, second);
    EXPECT_EQ(hgeCreate(0x150), nullptr) << "another interface version";
    // Two successful creates are matched by two releases; the refused version gave no pointer and
    // so needs none.
    second->Release();
    EXPECT_EQ(first->Timer_GetTime(), 0.0f) << "still alive after one release";
    first->Release();
}

TEST(EngineTest, FrameKRunsWithAFixedStepAndTheTimeOfItsEnd) {
    TestEngine engine;
    EXPECT_EQ(engine->Timer_GetTime(), 0.0f);
    std::vector<std::pair<float, float>> seen;
    engine.RunFrames(300, [&](int) {
        seen.emplace_back(engine->Timer_GetDelta(), engine->Timer_GetTime());
        return false;
    });
    ASSERT_EQ(seen.size(), 300u);
    // Time is read at the end of the step, so frame 0 already shows 0.01 s, frame 99 shows 1 s and
    // frame 299 shows 3 s.
    for (int k : {0, 1, 99, 299}) {
        EXPECT_FLOAT_EQ(seen[size_t(k)].first, 0.01f);
        EXPECT_FLOAT_EQ(seen[size_t(k)].second, 0.01f * float(k + 1));
    }
}

TEST(EngineTest, TheLoopEndsOnTheFrameThatAsksAndTheCalendarFollowsTheClock) {
    TestEngine engine;
    int frames = 0;
    std::int64_t start = 0, later = 0;
    engine.RunFrames(1000, [&](int k) {
        if (k == 0)
            start = engine->Timer_GetCalendarTime();
        later = engine->Timer_GetCalendarTime();
        ++frames;
        // True ends the loop once this frame is done: index 249 is the 250th frame, well short of
        // the 1000 allowed. The clock then reads 2.50 s against 0.01 s in frame 0, and the
        // calendar counts whole seconds, hence a difference of 2.
        return k == 249;
    });
    EXPECT_EQ(frames, 250);
    EXPECT_EQ(later - start, 2) << "2.5 s of game time";
}

TEST(EngineTest, KeysAndMouseComeFromTheController) {
    TestEngine engine;
    headless::SetKey(HGEK_LEFT, true);
    headless::SetMouse(512, 384);
    EXPECT_TRUE(engine->Input_GetKeyState(HGEK_LEFT));
    EXPECT_FALSE(engine->Input_GetKeyState(HGEK_RIGHT));
    // Codes outside the key range must read as not held instead of reaching past the key table.
    EXPECT_FALSE(engine->Input_GetKeyState(-1));
    EXPECT_FALSE(engine->Input_GetKeyState(1000));
    float x = 0, y = 0;
    engine->Input_GetMousePos(&x, &y);
    EXPECT_EQ(x, 512);
    EXPECT_EQ(y, 384);
    headless::SetKey(HGEK_LEFT, false);
}

TEST(EngineTest, APointerPositionThatIsNotFiniteIsNeverPassedOn) {
    TestEngine engine;
    constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
    constexpr float kInfinity = std::numeric_limits<float>::infinity();
    struct Step {
        float x, y;          // given
        float seenX, seenY;  // read back
    };
    // The steps share one engine and build on each other. One bad coordinate discards the whole
    // pair: after (300, 200), the input (NaN, 50) still reads (300, 200), not (300, 50). Finite
    // values pass unchanged even off the screen, so (-5, 2000) becomes the position that the last
    // step falls back to.
    const Step steps[] = {
        {300, 200, 300, 200},     {kNaN, 50, 300, 200},      {50, kNaN, 300, 200},
        {kInfinity, 1, 300, 200}, {1, -kInfinity, 300, 200}, {-5, 2000, -5, 2000},
        {kNaN, kNaN, -5, 2000},
    };
    for (const Step& step : steps) {
        headless::SetMouse(step.x, step.y);
        float x = 0, y = 0;
        engine->Input_GetMousePos(&x, &y);
        EXPECT_EQ(x, step.seenX) << step.x << ", " << step.y;
        EXPECT_EQ(y, step.seenY) << step.x << ", " << step.y;
    }
    headless::SetMouse(0, 0);
}

TEST(KeyTriggerTest, PressAndReleaseAreTrueForOneUpdateEach) {
    TestEngine engine;
    KeyTrigger trigger(HGEK_UP);
    struct Step {
        bool held, down, pressed, released;
    };
    // Each row is one update. A key held over two rows is pressed only in the first of them, and
    // released is true only in the first row after it comes up.
    const Step steps[] = {
        {false, false, false, false}, {true, true, true, false},    {true, true, false, false},
        {false, false, false, true},  {false, false, false, false}, {true, true, true, false},
    };
    engine.RunFrames(int(std::size(steps)), [&](int i) {
        const Step& step = steps[i];
        // The key has to be set before Update, which compares the state now with that of the
        // update before.
        headless::SetKey(HGEK_UP, step.held);
        trigger.Update();
        EXPECT_EQ(trigger.down, step.down) << "step " << i;
        EXPECT_EQ(trigger.pressed, step.pressed) << "step " << i;
        EXPECT_EQ(trigger.released, step.released) << "step " << i;
        return false;
    });
    headless::SetKey(HGEK_UP, false);
}

// Each poll is the events that arrive before one frame: '+' the key goes
// down, '-' it comes up. Each reading is what that frame sees: 'H' held.
TEST(KeyLatchTest, APressQuickerThanAFrameReadsAsHeldForOneFrame) {
    struct Case {
        const char* pattern;
        std::vector<std::string> polls;
        std::string readings;
    };
    // What counts is whether the key was already seen as held. In "+-" from rest the release
    // waits, so the frame reads H; in "+", "+-" the first frame has already shown the press, so
    // the release takes effect at once and the second reads '.'. In "+", "-+" the key ends up down
    // again and stays H until the next release.
    const Case cases[] = {
        {"down and up in one poll", {"+-", "", ""}, "H.."},
        {"down in one poll, up in the next", {"+", "-", ""}, "H.."},
        {"held over frames", {"+", "", "-", ""}, "HH.."},
        {"two presses in one poll", {"+-+-", "", ""}, "H.."},
        {"a press while held changes nothing", {"+", "+", "-", ""}, "HH.."},
        {"its release is not held back", {"+", "+-", ""}, "H.."},
        {"let go and pressed again while held", {"+", "-+", "-", ""}, "HH.."},
        {"pressed again after a quick press", {"+-", "+-", ""}, "HH."},
    };
    for (const Case& c : cases) {
        platform::KeyLatch keys;
        std::string readings;
        for (const std::string& poll : c.polls) {
            for (char event : poll) {
                if (event == '+') {
                    keys.Press(HGEK_UP);
                } else {
                    keys.Release(HGEK_UP);
                }
            }
            // Closes the poll: events go in first, then the frame begins, and only then is Held
            // read.
            keys.NextFrame();
            readings += keys.Held(HGEK_UP) ? 'H' : '.';
            EXPECT_FALSE(keys.Held(HGEK_DOWN)) << c.pattern;
        }
        EXPECT_EQ(readings, c.readings) << c.pattern;
    }
}

TEST(KeyLatchTest, QuickPressesOfEveryKeyAreLatchedForOneFrameAndUnknownKeysAreNeverHeld) {
    platform::KeyLatch keys;
    const int quick[] = {HGEK_LBUTTON, HGEK_RBUTTON, HGEK_MBUTTON, HGEK_ESCAPE, HGEK_Z};
    for (int key : quick) {
        keys.Press(key);
        keys.Release(key);
    }
    // Pressed without a release, to show that the second frame drops the quick presses alone.
    keys.Press(HGEK_LEFT);
    keys.NextFrame();
    for (int key : quick)
        EXPECT_TRUE(keys.Held(key)) << key;
    keys.NextFrame();
    for (int key : quick)
        EXPECT_FALSE(keys.Held(key)) << key;
    EXPECT_TRUE(keys.Held(HGEK_LEFT)) << "still down";
    // One code below zero, the first beyond a single byte and one far beyond: pressing them must
    // be harmless and leave nothing held.
    for (int key : {-1, 256, 1000}) {
        keys.Press(key);
        keys.NextFrame();
        EXPECT_FALSE(keys.Held(key)) << key;
    }
}

}  // namespace
