// What the X display offers the game, asked of it directly.
#pragma once

namespace platform {

// True when the X server offers direct rendering (DRI3, DRI2 or NVIDIA's
// GLX), or when the display cannot be asked. Without it OpenGL runs in
// software on the processor, as on Xvfb or a VNC server.
bool XServerRendersDirectly();

// True when the display DISPLAY names can be opened.
bool XDisplayAnswers();

}  // namespace platform
