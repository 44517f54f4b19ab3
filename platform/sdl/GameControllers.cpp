/*
 * Turns SDL's joystick and controller events into button and axis changes on an EngineInput. Open
 * handles are kept in a map under their joystick instance ID, the number that button, axis and
 * removal events carry, whereas the two added events carry a device index. TakeControllerEvent
 * routes each event to opening, closing or a table lookup. StartControllers has to succeed before
 * a controller can be opened, and StopControllers closes the remaining handles before it ends the
 * subsystem.
 */
#include "platform/sdl/GameControllers.h"

#include <cstddef>
#include <map>
#include <optional>
#include <string>
#include <utility>

#include "platform/core/Log.h"

namespace platform::backend {
namespace {

bool started = false;
// Owns the handles: each entry stays open until Close or StopControllers closes it and removes it.
std::map<SDL_JoystickID, SDL_GameController*> controllers;

// SDL's buttons and axes that the game knows, as the game names them.
const std::pair<SDL_GameControllerButton, PadButton> kButtons[] = {
    {SDL_CONTROLLER_BUTTON_A, PadButton::A},
    {SDL_CONTROLLER_BUTTON_B, PadButton::B},
    {SDL_CONTROLLER_BUTTON_X, PadButton::X},
    {SDL_CONTROLLER_BUTTON_Y, PadButton::Y},
    {SDL_CONTROLLER_BUTTON_START, PadButton::Start},
    {SDL_CONTROLLER_BUTTON_BACK, PadButton::Back},
    {SDL_CONTROLLER_BUTTON_LEFTSHOULDER, PadButton::LeftShoulder},
    {SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, PadButton::RightShoulder},
    {SDL_CONTROLLER_BUTTON_DPAD_UP, PadButton::DpadUp},
    {SDL_CONTROLLER_BUTTON_DPAD_DOWN, PadButton::DpadDown},
    {SDL_CONTROLLER_BUTTON_DPAD_LEFT, PadButton::DpadLeft},
    {SDL_CONTROLLER_BUTTON_DPAD_RIGHT, PadButton::DpadRight},
};
const std::pair<SDL_GameControllerAxis, PadAxis> kAxes[] = {
    {SDL_CONTROLLER_AXIS_LEFTX, PadAxis::LeftX},
    {SDL_CONTROLLER_AXIS_LEFTY, PadAxis::LeftY},
    {SDL_CONTROLLER_AXIS_RIGHTX, PadAxis::RightX},
    {SDL_CONTROLLER_AXIS_RIGHTY, PadAxis::RightY},
    {SDL_CONTROLLER_AXIS_TRIGGERLEFT, PadAxis::TriggerLeft},
    {SDL_CONTROLLER_AXIS_TRIGGERRIGHT, PadAxis::TriggerRight},
};

// Finds the game's name for an SDL control number by a linear search. A control without a row,
// such as the guide button, gives nullopt, and its event then changes no input.
template <typename Control, typename Sdl, std::size_t count>
std::optional<Control> Known(const std::pair<Sdl, Control> (&table)[count], Uint8 sdl) {
    for (const auto& [own, control] : table) {
        if (own == sdl)
            return control;
    }
    return std::nullopt;
}

std::string ControllerName(SDL_GameController* controller) {
    const char* name = SDL_GameControllerName(controller);
    return name ? name : "a controller without a name";
}

void Open(int deviceIndex) {
    SDL_GameController* controller = SDL_GameControllerOpen(deviceIndex);
    if (!controller) {
        LogLine(std::string("Can't open a game controller: ") + SDL_GetError());
        return;
    }
    // Device indexes shift as joysticks come and go, so the handle is filed under the instance ID,
    // which stays the same while the device is connected.
    const SDL_JoystickID id = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(controller));
    // SDL counts the opens of a device, so for an ID already in the map the close below gives back
    // only the extra reference and the stored handle stays valid.
    if (!controllers.emplace(id, controller).second) {
        SDL_GameControllerClose(controller);  // opened already
        return;
    }
    LogLine("Game controller: " + ControllerName(controller));
}

void Close(SDL_JoystickID id) {
    const auto found = controllers.find(id);
    if (found == controllers.end())
        return;
    // The name is read before the close because the handle is invalid afterwards.
    LogLine("Game controller gone: " + ControllerName(found->second));
    SDL_GameControllerClose(found->second);
    controllers.erase(found);
}

// A joystick that SDL's controller database does not know.
void NameUnknownJoystick(int deviceIndex) {
    // A recognised controller raises the plain joystick event too; it is opened by its own
    // controller event instead.
    if (SDL_IsGameController(deviceIndex))
        return;
    // Room for the 32 hex digits of a GUID and the ending null.
    char guid[33];
    SDL_JoystickGetGUIDString(SDL_JoystickGetDeviceGUID(deviceIndex), guid, sizeof guid);
    const char* name = SDL_JoystickNameForIndex(deviceIndex);
    LogLine(std::string("A joystick that is no known game controller is not used: ") +
            (name ? name : "without a name") + " (" + guid +
            "; SDL_GAMECONTROLLERCONFIG can map it)");
}

}  // namespace

bool StartControllers() {
    started = SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0;
    if (!started)
        LogLine(std::string("No game controllers: ") + SDL_GetError());
    return started;
}

void StopControllers() {
    for (const auto& [id, controller] : controllers)
        SDL_GameControllerClose(controller);
    controllers.clear();
    // SDL counts subsystem starts, so only a start that succeeded is paired with a quit.
    if (started)
        SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
    started = false;
}

bool TakeControllerEvent(const SDL_Event& event, EngineInput* input) {
    switch (event.type) {
        case SDL_JOYDEVICEADDED:
            NameUnknownJoystick(event.jdevice.which);
            return true;
        case SDL_CONTROLLERDEVICEADDED:
            Open(event.cdevice.which);
            return true;
        case SDL_CONTROLLERDEVICEREMOVED:
            Close(event.cdevice.which);
            if (input)
                input->RemovePad(event.cdevice.which);
            return true;
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP:
            // A null input or an unlisted button changes nothing, yet the event still counts as
            // taken.
            if (const std::optional<PadButton> button = Known(kButtons, event.cbutton.button);
                input && button)
                input->SetPadButton(event.cbutton.which, *button,
                                    event.type == SDL_CONTROLLERBUTTONDOWN);
            return true;
        case SDL_CONTROLLERAXISMOTION:
            if (const std::optional<PadAxis> axis = Known(kAxes, event.caxis.axis); input && axis)
                input->SetPadAxis(event.caxis.which, *axis, event.caxis.value);
            return true;
        default:
            return false;
    }
}

}  // namespace platform::backend
