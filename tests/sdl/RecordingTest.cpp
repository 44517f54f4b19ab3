// A play recorded in the window backend, with the player's keys, mouse and
// controller events put into SDL's queue as the window would, replays in the
// replay runner to the same game in every frame, up to where the window was
// closed, whether or not the window kept up with the clock.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/Recording.h"
#include "tests/sdl/WatchedProgram.h"
#include "tests/support/TempFolder.h"
#include "tools/replay/Trace.h"
#include "world/ScreenState.h"

namespace {

// Of a frame's trace, what the game did: everything up to the streams, whose
// positions come from the sound card's clock in a window.
std::string GameOf(const std::string& line) {
    return line.substr(0, line.find(",\"streams\":"));
}

SDL_Event ControllerButton(SDL_JoystickID pad, SDL_GameControllerButton button, bool down) {
    SDL_Event event{};
    event.type = down ? SDL_CONTROLLERBUTTONDOWN : SDL_CONTROLLERBUTTONUP;
    event.cbutton.which = pad;
    event.cbutton.button = Uint8(button);
    event.cbutton.state = down ? SDL_PRESSED : SDL_RELEASED;
    return event;
}

SDL_Event ControllerAxis(SDL_JoystickID pad, SDL_GameControllerAxis axis, Sint16 value) {
    SDL_Event event{};
    event.type = SDL_CONTROLLERAXISMOTION;
    event.caxis.which = pad;
    event.caxis.axis = Uint8(axis);
    event.caxis.value = value;
    return event;
}

// What the player does, by the frame after which the events go into the queue.
const std::map<int, std::vector<std::function<void()>>>& Play() {
    static const std::map<int, std::vector<std::function<void()>>> play = {
        {20,
         {[] { PushKey(SDL_SCANCODE_ESCAPE, SDLK_ESCAPE, true); },
          [] { PushKey(SDL_SCANCODE_ESCAPE, SDLK_ESCAPE, false); }}},
        {40, {[] { PushMouseMotion(400, 300); }, [] { PushMouseMotion(780, 223); }}},
        {45, {[] { PushMouseButton(780, 223, true); }}},
        {47, {[] { PushMouseButton(780, 223, false); }}},
        {150, {[] { PushKey(SDL_SCANCODE_A, SDLK_a, true); }}},
        {190,
         {[] { PushKey(SDL_SCANCODE_A, SDLK_a, false); },
          [] { PushKey(SDL_SCANCODE_UP, SDLK_UP, true); },
          [] { PushKey(SDL_SCANCODE_UP, SDLK_UP, false); }}},
        {260,
         {[] { PushMouseMotion(100, 500); }, [] { PushMouseButton(100, 500, true); },
          [] { PushMouseButton(100, 500, false); }}},
        {300,
         {[] { Push(ControllerAxis(9, SDL_CONTROLLER_AXIS_RIGHTX, 30000)); },
          [] { Push(ControllerAxis(9, SDL_CONTROLLER_AXIS_RIGHTY, -25000)); },
          [] { Push(ControllerAxis(9, SDL_CONTROLLER_AXIS_LEFTX, -32768)); }}},
        {320,
         {[] { Push(ControllerAxis(9, SDL_CONTROLLER_AXIS_TRIGGERRIGHT, 32767)); },
          [] { Push(ControllerAxis(9, SDL_CONTROLLER_AXIS_TRIGGERRIGHT, 0)); },
          [] { Push(ControllerButton(4, SDL_CONTROLLER_BUTTON_A, true)); }}},
        {340,
         {[] { Push(ControllerAxis(9, SDL_CONTROLLER_AXIS_LEFTX, 0)); },
          [] { Push(ControllerButton(4, SDL_CONTROLLER_BUTTON_A, false)); }}},
        {400, {PushQuit}},
    };
    return play;
}

TEST(RecordingTest, APlayRecordedInTheWindowReplaysInTheRunnerToTheSameGame) {
    TempFolder folder;
    const auto recording = folder.path() / "play.txt";
    std::string error;
    ASSERT_TRUE(platform::StartRecording(recording.string(), error)) << error;
    std::vector<std::string> window;
    const int status = RunWatchedProgram([&](int frame, ProgramObjects& program) {
        window.push_back(GameOf(ToJson(CaptureFrame(frame, program))));
        if (const auto events = Play().find(frame); events != Play().end()) {
            for (const auto& push : events->second)
                push();
        }
    });
    ASSERT_EQ(status, 0);
    ASSERT_TRUE(platform::FinishRecording(error)) << error;

    const std::string text = ReadFile(recording);
    for (const char* kind : {"calendar ", " down ESCAPE", " mouse ", " down LBUTTON", " down LEFT",
                             " down UP", " up UP", " axis RIGHTX 30000", " pad A down", " quit"}) {
        EXPECT_NE(text.find(kind), std::string::npos) << kind << " in\n" << text;
    }

    const auto trace = folder.path() / "trace.jsonl";
    const std::string command = std::string(ROZ_REPLAY_BINARY) +
                                " --data " ROZ_DATA_DIR " --script " + recording.string() +
                                " --trace " + trace.string();
    ASSERT_EQ(std::system(command.c_str()), 0) << command;
    const std::vector<std::string> replayed = ReadLines(trace);
    ASSERT_EQ(replayed.size(), window.size()) << "the runner stops where the window was closed";
    for (std::size_t frame = 0; frame < window.size(); ++frame)
        ASSERT_EQ(GameOf(replayed[frame]), window[frame]) << "frame " << frame;
    const auto seen = [&](const std::string& what) {
        return std::count_if(window.begin(), window.end(), [&](const std::string& frame) {
            return frame.find(what) != std::string::npos;
        });
    };
    EXPECT_GT(seen("\"screen\":3,"), 300) << "played";
    EXPECT_GT(seen("\"kind\":\"Bullet\""), 0) << "fired";
    EXPECT_GT(seen("Audio\\\\jump.ogg"), 0) << "jumped";
}

}  // namespace
