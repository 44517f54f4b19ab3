// Game controllers through SDL's own controller path, with SDL's virtual
// joysticks: one plugged in while the game runs, which SDL's database knows,
// and one there from the start that only SDL_GAMECONTROLLERCONFIG maps. The
// first alone skips the intro, takes the pointer to the start item and
// chooses it, walks, aims and fires; the second jumps; the first unplugged
// while it walks lets the hero stop.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <optional>
#include <string>

#include "hero/Player.h"
#include "hero/Projectile.h"
#include "tests/sdl/WatchedProgram.h"
#include "world/Camera.h"
#include "world/EngineReads.h"
#include "world/ScreenState.h"

namespace {

// Joystick button 3 of the mapped pad is its A.
constexpr int kMappedA = 3;
// The menu's start item: where the pointer chooses it, and its middle.
constexpr float kStartLeft = 710, kStartRight = 840, kStartTop = 211, kStartBottom = 235;
constexpr float kStartX = 775, kStartY = 223;
// Frames each stage may take before the test gives up on it.
constexpr int kPatience = 400;

// A joystick of four buttons that SDL's database does not know; its maker's
// and product's numbers go into the identity a mapping names.
int AttachUnknownPad() {
    SDL_VirtualJoystickDesc pad{};
    pad.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
    pad.type = SDL_JOYSTICK_TYPE_UNKNOWN;
    pad.nbuttons = 4;
    pad.vendor_id = 0x1234;
    pad.product_id = 0x5678;
    pad.name = "Unknown Test Pad";
    const int index = SDL_JoystickAttachVirtualEx(&pad);
    EXPECT_GE(index, 0) << SDL_GetError();
    return index;
}

// Attaches a pad that SDL_GAMECONTROLLERCONFIG alone maps. SDL reads the
// variable as its joysticks start, and the pad's identity is known once one
// like it is plugged in: a first one tells it, then SDL starts again.
SDL_Joystick* AttachMappedPad() {
    EXPECT_EQ(SDL_InitSubSystem(SDL_INIT_JOYSTICK), 0) << SDL_GetError();
    char guid[33];
    SDL_JoystickGetGUIDString(SDL_JoystickGetDeviceGUID(AttachUnknownPad()), guid, sizeof guid);
    SDL_QuitSubSystem(SDL_INIT_JOYSTICK);
    const std::string mapping = std::string(guid) + ",Mapped Test Pad,a:b" +
                                std::to_string(kMappedA) + ",b:b0,start:b1,dpright:b2";
    setenv("SDL_GAMECONTROLLERCONFIG", mapping.c_str(), 1);
    EXPECT_EQ(SDL_InitSubSystem(SDL_INIT_JOYSTICK), 0) << SDL_GetError();
    const int index = AttachUnknownPad();
    EXPECT_TRUE(SDL_IsGameController(index)) << mapping;
    return SDL_JoystickOpen(index);
}

SDL_Joystick* AttachKnownPad() {
    const int index = SDL_JoystickAttachVirtual(
        SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX, SDL_CONTROLLER_BUTTON_MAX, 0);
    EXPECT_GE(index, 0) << SDL_GetError();
    return SDL_JoystickOpen(index);
}

void Unplug(SDL_Joystick* pad) {
    for (int index = 0; index < SDL_NumJoysticks(); ++index) {
        if (SDL_JoystickGetDeviceInstanceID(index) == SDL_JoystickInstanceID(pad)) {
            EXPECT_EQ(SDL_JoystickDetachVirtual(index), 0) << SDL_GetError();
            return;
        }
    }
    ADD_FAILURE() << "the pad is not plugged in";
}

void Set(SDL_Joystick* pad, SDL_GameControllerButton button, bool down) {
    EXPECT_EQ(SDL_JoystickSetVirtualButton(pad, button, down ? 1 : 0), 0) << SDL_GetError();
}

void Set(SDL_Joystick* pad, SDL_GameControllerAxis axis, Sint16 value) {
    EXPECT_EQ(SDL_JoystickSetVirtualAxis(pad, axis, value), 0) << SDL_GetError();
}

// A stick's value steering one coordinate of the pointer toward a target.
Sint16 Toward(float from, float to) {
    if (std::abs(to - from) < 4)
        return 0;
    return to > from ? 32767 : -32768;
}

bool OnStart(const MousePoint& pointer) {
    return pointer.x >= kStartLeft && pointer.x <= kStartRight && pointer.y >= kStartTop &&
           pointer.y <= kStartBottom;
}

int Bullets(const Game& game) {
    int count = 0;
    for (const Projectile* shot : game.shots)
        count += std::string(shot->KindName()) == "Bullet";
    return count;
}

// Where the right stick, pushed down and to the left, puts the cross in play.
MousePoint ExpectedCross(const Game& game) {
    const Player& hero = *game.hero;
    const Camera camera = CameraFor(hero.x, hero.y, game.level.width, game.level.height);
    const double pivotX = hero.x - camera.x + 35, pivotY = hero.y - camera.y + 128 + 40;
    const double diagonal = 200 / std::sqrt(2.0);
    return {float(pivotX - diagonal), float(pivotY + diagonal)};
}

// The stages of the play, each run by the look until it is done.
enum class Stage { Plug, SkipIntro, ChooseStart, Fall, Walk, Jump, Aim, Fire, Unplug, Done };

TEST(ControllerTest, VirtualControllersPlayThroughSdlsControllerPath) {
    SDL_Joystick* mapped = AttachMappedPad();
    ASSERT_NE(mapped, nullptr) << SDL_GetError();
    SDL_Joystick* known = nullptr;
    Stage stage = Stage::Plug;
    int since = 0;  // the frame the stage began
    double walkFrom = 0, standingY = 0, unplugFrom = 0, unpluggedAt = 0;
    std::optional<double> aimError;
    std::string failure;
    const auto next = [&](Stage following, int frame) {
        stage = following;
        since = frame;
    };
    const int status = RunWatchedProgram([&](int frame, ProgramObjects& program) {
        const int screen = program.menu.GetState();
        const Player* hero = program.game.hero;
        if (frame - since > kPatience && stage != Stage::Done) {
            failure = "stuck at stage " + std::to_string(int(stage));
            next(Stage::Done, frame);
        }
        switch (stage) {
            case Stage::Plug:  // plugged in while the intro plays
                known = AttachKnownPad();
                next(Stage::SkipIntro, frame);
                break;
            case Stage::SkipIntro:
                Set(known, SDL_CONTROLLER_BUTTON_START, frame - since > 5);
                if (screen == ScreenState::Menu) {
                    Set(known, SDL_CONTROLLER_BUTTON_START, false);
                    next(Stage::ChooseStart, frame);
                }
                break;
            case Stage::ChooseStart: {
                const MousePoint pointer = MousePosition();
                // Either stick moves the pointer: the left one across, the right one down.
                Set(known, SDL_CONTROLLER_AXIS_LEFTX, Toward(pointer.x, kStartX));
                Set(known, SDL_CONTROLLER_AXIS_RIGHTY, Toward(pointer.y, kStartY));
                Set(known, SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, OnStart(pointer));
                if (screen == ScreenState::Playing) {
                    Set(known, SDL_CONTROLLER_AXIS_LEFTX, 0);
                    Set(known, SDL_CONTROLLER_AXIS_RIGHTY, 0);
                    Set(known, SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, false);
                    next(Stage::Fall, frame);
                }
                break;
            }
            case Stage::Fall:
                if (frame - since == 100) {
                    walkFrom = hero->x;
                    standingY = hero->y;
                    Set(known, SDL_CONTROLLER_BUTTON_DPAD_LEFT, true);
                    next(Stage::Walk, frame);
                }
                break;
            case Stage::Walk:
                if (hero->x < walkFrom - 40) {
                    Set(known, SDL_CONTROLLER_BUTTON_DPAD_LEFT, false);
                    SDL_JoystickSetVirtualButton(mapped, kMappedA, 1);
                    next(Stage::Jump, frame);
                }
                break;
            case Stage::Jump:
                if (hero->airborne && hero->y < standingY - 10) {  // a low ceiling here
                    SDL_JoystickSetVirtualButton(mapped, kMappedA, 0);
                    Set(known, SDL_CONTROLLER_AXIS_RIGHTX, -20000);
                    Set(known, SDL_CONTROLLER_AXIS_RIGHTY, 20000);
                    next(Stage::Aim, frame);
                }
                break;
            case Stage::Aim:
                if (frame - since == 100) {  // he has landed again
                    const MousePoint cross = MousePosition(),
                                     expected = ExpectedCross(program.game);
                    aimError = std::hypot(cross.x - expected.x, cross.y - expected.y);
                    Set(known, SDL_CONTROLLER_AXIS_TRIGGERRIGHT, 32767);
                    next(Stage::Fire, frame);
                }
                break;
            case Stage::Fire:
                if (Bullets(program.game) > 0) {
                    Set(known, SDL_CONTROLLER_AXIS_TRIGGERRIGHT, -32768);  // let go
                    Set(known, SDL_CONTROLLER_AXIS_LEFTX, -32768);
                    unplugFrom = hero->x;
                    next(Stage::Unplug, frame);
                }
                break;
            case Stage::Unplug:
                if (frame - since == 30)
                    Unplug(known);
                if (frame - since == 60)
                    unpluggedAt = hero->x;
                if (frame - since == 90) {
                    EXPECT_LT(unpluggedAt, unplugFrom - 20) << "the stick walked him left";
                    EXPECT_EQ(hero->x, unpluggedAt) << "unplugged, the pad let go of Left";
                    next(Stage::Done, frame);
                }
                break;
            case Stage::Done:
                PushQuit();
                break;
        }
    });
    EXPECT_EQ(status, 0);
    EXPECT_EQ(failure, "");
    ASSERT_TRUE(aimError.has_value()) << "never aimed";
    EXPECT_LT(*aimError, 1) << "the cross stands 200 pixels down and to the left of the pivot";
    if (known)
        SDL_JoystickClose(known);
    SDL_JoystickClose(mapped);
    SDL_QuitSubSystem(SDL_INIT_JOYSTICK);
}

}  // namespace
