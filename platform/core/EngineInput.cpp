/*
 * Merges keyboard, mouse, controllers and replayed events into one set of held engine keys and one
 * pointer. The setters store the new state, tell the recorder and pass key changes through Latch
 * to the KeyLatch that the game reads. Replayed events enter BeginStep through the same setters,
 * so they take the path of live input. BeginStep has to run once per step with frame numbers that
 * rise by one, as the aiming rule compares neighbouring steps.
 */
#include "platform/core/EngineInput.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace platform {
namespace {
bool Known(int key) {
    return key >= 0 && key < KeyLatch::kKeyCount;
}
}  // namespace

void EngineInput::SetKey(int key, bool down) {
    // The range check comes first because the key is used as an index. Repeats of a held key end
    // here, so they reach neither recording nor latch.
    if (!Known(key) || keyboard[std::size_t(key)] == down)
        return;
    keyboard[std::size_t(key)] = down;
    if (recorder)
        recorder->Key(key, down);
    Latch(key);
}

void EngineInput::MovePointer(float x, float y) {
    if (!std::isfinite(x) || !std::isfinite(y))
        return;
    pointer = {x, y};
    if (recorder)
        recorder->Pointer(pointer);
}

void EngineInput::SetPadButton(int pad, PadButton button, bool down) {
    if (pads.State(pad).buttons[std::size_t(button)] == down)
        return;
    pads.SetButton(pad, button, down);
    UpdatePadKeys();
    if (recorder)
        recorder->PadButton(pad, button, down);
}

void EngineInput::SetPadAxis(int pad, PadAxis axis, int value) {
    // Clamped before comparing, so a value that stays beyond the range counts as unchanged.
    const int kept = std::clamp(value, kAxisLowest, kAxisHighest);
    if (pads.State(pad).axes[std::size_t(axis)] == kept)
        return;
    pads.SetAxis(pad, axis, kept);
    const bool keysChanged = UpdatePadKeys();
    if (recorder)
        recorder->PadAxis(pad, axis, kept, keysChanged);
}

void EngineInput::RestPad(int pad) {
    // A copy, since the setters below change the state being walked through. Going through them
    // also releases the engine keys and records each change.
    const PadMapping::Pad state = pads.State(pad);
    for (int button = 0; button < kPadButtonCount; ++button) {
        if (state.buttons[std::size_t(button)])
            SetPadButton(pad, static_cast<PadButton>(button), false);
    }
    for (int axis = 0; axis < kPadAxisCount; ++axis) {
        if (state.axes[std::size_t(axis)] != 0)
            SetPadAxis(pad, static_cast<PadAxis>(axis), 0);
    }
}

void EngineInput::RemovePad(int pad) {
    // Rested while the controller is still known, so that its releases are made and recorded
    // before it is forgotten.
    RestPad(pad);
    pads.Remove(pad);
    if (recorder)
        recorder->ForgetPad(pad);
}

void EngineInput::RestPads() {
    for (const int pad : pads.Pads())
        RestPad(pad);
}

void EngineInput::AimFrom(ScreenPoint origin) {
    if (!std::isfinite(origin.x) || !std::isfinite(origin.y))
        return;
    // Noted even when the stick gives no aim point, so merely aiming keeps the sticks off the
    // pointer in the next step.
    aimedIn = step;
    if (const std::optional<ScreenPoint> cross = pads.AimPoint(origin, screen))
        pointer = *cross;
}

bool EngineInput::BeginStep(std::int64_t frame, float seconds) {
    step = frame;
    if (playback) {
        if (const auto events = playback->eventsByFrame.find(int(frame));
            events != playback->eventsByFrame.end()) {
            for (const InputEvent& event : events->second)
                Apply(event);
        }
        if (playback->quitFrame == frame)
            return false;
    }
    if (recorder)
        recorder->Step(frame);
    keys.NextFrame();
    // After aiming in step 41, step 42 leaves the pointer alone and step 43 moves it again, unless
    // step 42 aimed too. An unset aimedIn equals no step.
    const bool aiming = aimedIn == frame - 1;
    if (!aiming) {
        if (const std::optional<ScreenPoint> moved = pads.PointerMoved(pointer, seconds, screen))
            pointer = *moved;
    }
    return true;
}

void EngineInput::WindowClosed() {
    // The step that will not run any more: closing after step 41 records 42.
    if (recorder)
        recorder->Closed(step + 1);
}

void EngineInput::Apply(const InputEvent& event) {
    switch (event.kind) {
        case InputEvent::KeyDown:
        case InputEvent::KeyUp:
            SetKey(event.key, event.kind == InputEvent::KeyDown);
            break;
        case InputEvent::Mouse:
            MovePointer(event.x, event.y);
            break;
        case InputEvent::PadDown:
        case InputEvent::PadUp:
            SetPadButton(event.pad, event.button, event.kind == InputEvent::PadDown);
            break;
        case InputEvent::Axis:
            SetPadAxis(event.pad, event.axis, event.value);
            break;
    }
}

void EngineInput::Latch(int key) {
    const std::size_t index = std::size_t(key);
    const bool held = keyboard[index] || padKeys[index];
    // Compares with what the latch was last told, so it gets presses and releases strictly in
    // turn, whichever device caused them.
    if (held == latched[index])
        return;
    latched[index] = held;
    if (held) {
        keys.Press(key);
    } else {
        keys.Release(key);
    }
}

bool EngineInput::UpdatePadKeys() {
    KeySet now;
    for (const int key : pads.KeysHeld())
        now[std::size_t(key)] = true;
    // Only keys that differ are passed on: from 3 and 7 held to 7 and 9, key 3 is released, 9
    // pressed and 7 left alone. padKeys is replaced before the loop because Latch reads it.
    const KeySet changed = now ^ padKeys;
    padKeys = now;
    for (std::size_t key = 0; key < changed.size(); ++key) {
        if (changed[key])
            Latch(int(key));
    }
    return changed.any();
}

}  // namespace platform
