#include "platform/web/WebInput.h"

#include <emscripten.h>
#include <emscripten/html5.h>

#include <string>
#include <vector>

#include "platform/core/EngineCore.h"
#include "platform/core/HeldKeys.h"
#include "platform/core/KeyNames.h"
#include "platform/core/RunSettings.h"
#include "platform/web/WebGlScreen.h"

// clang-format off
// Keys typed into a field of the page (its settings) are the field's.
EM_JS(int, TypingInAField, (), {
    const active = document.activeElement;
    return active && /^(INPUT|TEXTAREA|SELECT)$/.test(active.tagName) ? 1 : 0;
});
// clang-format on

namespace platform::web {
namespace {

const char* const kWindow = EMSCRIPTEN_EVENT_TARGET_WINDOW;

HeldKeys held;

void SetKeys(const std::vector<HeldKeys::Change>& changes) {
    if (EngineCore* core = Core()) {
        for (const auto& [key, down] : changes)
            core->input.SetKey(key, down);
    }
}

// A letter, a Return or a Down key also holds its own code, by what it types
// (the credits read K, O, B and I).
int OwnCode(const std::string& typed) {
    if (typed.size() == 1 && typed[0] >= 'a' && typed[0] <= 'z')
        return 'A' + (typed[0] - 'a');
    if (typed.size() == 1 && typed[0] >= 'A' && typed[0] <= 'Z')
        return typed[0];
    if (typed == "Enter")
        return HGEK_ENTER;
    return typed == "ArrowDown" ? HGEK_DOWN : -1;
}

std::vector<int> EngineKeysOf(int key, const std::string& typed) {
    std::vector<int> codes = CurrentRun().settings.keys.CodesOf(key);
    if (const int own = OwnCode(typed); own >= 0)
        codes.push_back(own);
    return codes;
}

bool IsFullScreenSwitch(const EmscriptenKeyboardEvent& event) {
    return event.altKey && std::string(event.key) == "Enter";
}

void SwitchFullScreen() {
    EmscriptenFullscreenChangeEvent now;
    if (emscripten_get_fullscreen_status(&now) == EMSCRIPTEN_RESULT_SUCCESS && now.isFullscreen) {
        emscripten_exit_fullscreen();
        return;
    }
    EmscriptenFullscreenStrategy strategy{};
    strategy.scaleMode = EMSCRIPTEN_FULLSCREEN_SCALE_STRETCH;
    strategy.canvasResolutionScaleMode = EMSCRIPTEN_FULLSCREEN_CANVAS_SCALE_NONE;
    strategy.filteringMode = EMSCRIPTEN_FULLSCREEN_FILTERING_DEFAULT;
    emscripten_request_fullscreen_strategy(kCanvas, 1, &strategy);
}

// True keeps the browser from acting on the key too (the arrows and Space
// would scroll the page): only for keys the game reads.
EM_BOOL OnKey(int type, const EmscriptenKeyboardEvent* event, void*) {
    if (type == EMSCRIPTEN_EVENT_KEYDOWN && TypingInAField())
        return EM_FALSE;
    if (type == EMSCRIPTEN_EVENT_KEYDOWN && IsFullScreenSwitch(*event)) {
        if (!event->repeat)
            SwitchFullScreen();
        return EM_TRUE;
    }
    const int key = KeyAtPlace(event->code);
    const std::vector<int> codes = EngineKeysOf(key, event->key);
    if (codes.empty())
        return EM_FALSE;
    // Keys that the browser names no place for are told apart by what they type.
    const int source = key != kNoKey ? key : 1000 + codes.front();
    SetKeys(type == EMSCRIPTEN_EVENT_KEYDOWN ? held.Press(source, codes) : held.Release(source));
    return EM_TRUE;
}

int EngineButton(unsigned short button) {
    switch (button) {
        case 0:
            return HGEK_LBUTTON;
        case 1:
            return HGEK_MBUTTON;
        case 2:
            return HGEK_RBUTTON;
        default:
            return -1;
    }
}

void MovePointer(const EmscriptenMouseEvent& event) {
    if (EngineCore* core = Core()) {
        const ScreenPoint point = ToLogical(event.targetX, event.targetY);
        core->input.MovePointer(point.x, point.y);
    }
}

// Buttons count below 0, apart from the keys.
EM_BOOL OnMouseButton(int type, const EmscriptenMouseEvent* event, void*) {
    const int button = EngineButton(event->button);
    if (button < 0)
        return EM_FALSE;
    // An up may come from outside the canvas, where its place means nothing.
    if (type == EMSCRIPTEN_EVENT_MOUSEDOWN)
        MovePointer(*event);
    const int source = -1 - event->button;
    SetKeys(type == EMSCRIPTEN_EVENT_MOUSEDOWN ? held.Press(source, {button})
                                               : held.Release(source));
    return EM_TRUE;
}

EM_BOOL OnMouseMove(int, const EmscriptenMouseEvent* event, void*) {
    MovePointer(*event);
    return EM_FALSE;
}

// Keys and buttons let go while the page is away would otherwise stick.
EM_BOOL OnBlur(int, const EmscriptenFocusEvent*, void*) {
    SetKeys(held.ReleaseAll());
    return EM_FALSE;
}

// Hands the page's events to the handlers above, or to nobody.
void Listen(bool on) {
    const auto handler = [on](auto function) { return on ? function : nullptr; };
    emscripten_set_keydown_callback(kWindow, nullptr, EM_TRUE, handler(OnKey));
    emscripten_set_keyup_callback(kWindow, nullptr, EM_TRUE, handler(OnKey));
    emscripten_set_mousedown_callback(kCanvas, nullptr, EM_TRUE, handler(OnMouseButton));
    // A button let go outside the canvas is let go all the same.
    emscripten_set_mouseup_callback(kWindow, nullptr, EM_TRUE, handler(OnMouseButton));
    emscripten_set_mousemove_callback(kCanvas, nullptr, EM_TRUE, handler(OnMouseMove));
    emscripten_set_blur_callback(kWindow, nullptr, EM_TRUE, handler(OnBlur));
}

}  // namespace

void StartInput() {
    held.Clear();
    Listen(true);
}

void StopInput() {
    Listen(false);
    held.Clear();
}

}  // namespace platform::web
