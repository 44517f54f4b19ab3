// The browser's screen: a WebGL 1 context on the page's canvas, the logical
// screen letterboxed into it, and the game's quads drawn in batches.
#pragma once

#include "platform/core/EngineCore.h"

namespace platform::web {

// The page's canvas, as Emscripten's html5 calls name it.
constexpr const char* kCanvas = "#canvas";

// False, with the reason in core.error, when the page gives no WebGL.
bool OpenScreen(EngineCore& core);
void CloseScreen();
// Matches the canvas's pixels to its size on the page and places the logical
// screen in it; once per refresh, before drawing.
void FitCanvas();
// Draws what is batched; the browser shows the canvas when the refresh ends.
void FlushScreen();
// A point of the canvas in CSS pixels, as mouse events give it, on the
// logical screen.
ScreenPoint ToLogical(double cssX, double cssY);

}  // namespace platform::web
