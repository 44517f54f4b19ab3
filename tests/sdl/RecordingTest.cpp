// A play recorded in the window backend, with the player's keys, mouse and
// controller events put into SDL's queue as the window would, replays in the
// replay runner to the same game in every frame, up to where the window was
// closed, whether or not the window kept up with the clock.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/Recording.h"
#include "platform/ReplayScript.h"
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
using Hands = std::map<int, std::vector<std::function<void()>>>;

const Hands& Play() {
    static const Hands play = {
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

// The game of each frame in the window, the hands putting their events into
// SDL's queue meanwhile.
std::vector<std::string> PlayInTheWindow(const Hands& hands) {
    std::vector<std::string> window;
    const int status = RunWatchedProgram([&](int frame, ProgramObjects& program) {
        window.push_back(GameOf(ToJson(CaptureFrame(frame, program))));
        if (const auto events = hands.find(frame); events != hands.end()) {
            for (const auto& push : events->second)
                push();
        }
    });
    EXPECT_EQ(status, 0);
    return window;
}

// The game of each frame of the script played by the replay runner.
std::vector<std::string> PlayInTheRunner(const std::filesystem::path& script,
                                         const TempFolder& folder) {
    const auto trace = folder.path() / "trace.jsonl";
    const std::string command = std::string(ROZ_REPLAY_BINARY) +
                                " --data " ROZ_DATA_DIR " --script " + script.string() +
                                " --trace " + trace.string();
    EXPECT_EQ(std::system(command.c_str()), 0) << command;
    std::vector<std::string> games;
    for (const std::string& line : ReadLines(trace))
        games.push_back(GameOf(line));
    return games;
}

void ExpectTheSameGame(const std::vector<std::string>& window,
                       const std::vector<std::string>& runner) {
    ASSERT_EQ(runner.size(), window.size()) << "the runner stops where the window was closed";
    for (std::size_t frame = 0; frame < window.size(); ++frame)
        ASSERT_EQ(runner[frame], window[frame]) << "frame " << frame;
}

TEST(RecordingTest, APlayRecordedInTheWindowReplaysInTheRunnerToTheSameGame) {
    TempFolder folder;
    const auto recording = folder.path() / "play.txt";
    std::string error;
    ASSERT_TRUE(platform::StartRecording(recording.string(), error)) << error;
    const std::vector<std::string> window = PlayInTheWindow(Play());
    ASSERT_TRUE(platform::FinishRecording(error)) << error;

    const std::string text = ReadFile(recording);
    for (const char* kind : {"calendar ", " down ESCAPE", " mouse ", " down LBUTTON", " down LEFT",
                             " down UP", " up UP", " axis RIGHTX 30000", " pad A down", " quit"}) {
        EXPECT_NE(text.find(kind), std::string::npos) << kind << " in\n" << text;
    }
    ExpectTheSameGame(window, PlayInTheRunner(recording, folder));
    const auto seen = [&](const std::string& what) {
        return std::count_if(window.begin(), window.end(), [&](const std::string& frame) {
            return frame.find(what) != std::string::npos;
        });
    };
    EXPECT_GT(seen("\"screen\":3,"), 300) << "played";
    EXPECT_GT(seen("\"kind\":\"Bullet\""), 0) << "fired";
    EXPECT_GT(seen("Audio\\\\jump.ogg"), 0) << "jumped";
}

// Shown in the window, a play follows its script alone, to the frame where
// it closes the window: the player's keys, clicks and controller meanwhile
// would skip the intro early, start play and quit from the menu.
TEST(RecordingTest, APlayShownInTheWindowFollowsItsScriptAloneToItsEnd) {
    TempFolder folder;
    const auto script = folder.Write("play.txt",
                                     "calendar 1750000000\n"
                                     "30 press ESCAPE\n"
                                     "200 mouse 780 223\n"
                                     "201 press LBUTTON\n"
                                     "240 pad DPLEFT down\n"
                                     "270 pad DPLEFT up\n"
                                     "300 quit\n");
    Script parsed;
    std::string error;
    ASSERT_TRUE(ParseScript(ReadFile(script), parsed, error)) << error;
    platform::PlayBack(std::make_shared<Script>(parsed));
    const Hands player = {
        {3,
         {[] { PushKey(SDL_SCANCODE_ESCAPE, SDLK_ESCAPE, true); },
          [] { Push(ControllerButton(2, SDL_CONTROLLER_BUTTON_START, true)); }}},
        {210, {[] { PushMouseMotion(750, 400); }, [] { PushMouseButton(750, 400, true); }}},
        {250, {[] { PushKey(SDL_SCANCODE_RIGHT, SDLK_RIGHT, true); }}},
    };
    const std::vector<std::string> window = PlayInTheWindow(player);
    platform::PlayBack(nullptr);
    ASSERT_EQ(window.size(), 300u);
    EXPECT_NE(window.back().find("\"screen\":3,"), std::string::npos) << window.back();
    ExpectTheSameGame(window, PlayInTheRunner(script, folder));
}

}  // namespace
