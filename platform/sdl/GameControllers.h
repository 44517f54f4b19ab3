// The game controllers, opened as they are plugged in (those there at the
// start come as plugged in too) and closed as they go. SDL's database of
// controllers, with SDL_GAMECONTROLLERCONFIG and SDL_GAMECONTROLLERCONFIG_FILE
// on top, tells where each one's buttons are; a joystick it does not know is
// named in the log and not used.
#pragma once

#include <SDL.h>

#include "platform/core/EngineInput.h"

namespace platform::backend {

// False, with a line in the log, when SDL offers no controllers: the game is
// played without them.
bool StartControllers();
void StopControllers();

// Takes a controller's event (true) or leaves it (false). Its buttons and
// axes reach input unless it is null, and a controller that goes lets go of
// what it held.
bool TakeControllerEvent(const SDL_Event& event, EngineInput* input);

}  // namespace platform::backend
