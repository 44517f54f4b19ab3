/*
 * Each question opens its own short-lived connection to the default display and closes it before
 * returning, so nothing is kept between calls.
 */
#include "platform/sdl/XDisplay.h"

#include <X11/Xlib.h>

#include <initializer_list>

namespace platform {

bool XServerRendersDirectly() {
    Display* display = XOpenDisplay(nullptr);
    if (!display)
        return true;
    bool direct = false;
    for (const char* extension : {"DRI3", "DRI2", "NV-GLX"}) {
        int opcode = 0, firstEvent = 0, firstError = 0;
        // Once one extension is found, the short circuit skips the remaining queries.
        direct = direct || XQueryExtension(display, extension, &opcode, &firstEvent, &firstError);
    }
    XCloseDisplay(display);
    return direct;
}

bool XDisplayAnswers() {
    Display* display = XOpenDisplay(nullptr);
    if (display)
        XCloseDisplay(display);
    return display != nullptr;
}

}  // namespace platform
