// Whether OpenGL on the X display would reach a graphics card.
#pragma once

namespace platform {

// True when the X server offers direct rendering (DRI3, DRI2 or NVIDIA's
// GLX), or when the display cannot be asked. Without it OpenGL runs in
// software on the processor, as on Xvfb or a VNC server.
bool XServerRendersDirectly();

}  // namespace platform
