// The player's hands as the game reads them in each frame: the engine keys
// held and the pointer. The keys and mouse (after the key bindings) and the
// game controllers (PadMapping) come in here from either backend, and so do
// the events of a replay script played back; a play is recorded from here.
// A key held by the keyboard and a controller at once is let go with the last.
#pragma once

#include <bitset>
#include <cstdint>
#include <memory>
#include <optional>

#include "platform/PadControls.h"
#include "platform/ReplayScript.h"
#include "platform/core/KeyLatch.h"
#include "platform/core/PadMapping.h"
#include "platform/core/PlayRecorder.h"

namespace platform {

class EngineInput {
  public:
    void SetScreen(ScreenSize size) { screen = size; }
    // The script's events come in before the steps of their frames, beside
    // whatever else comes in.
    void PlayBack(std::shared_ptr<const Script> script) { playback = std::move(script); }
    void Record(std::shared_ptr<PlayRecorder> into) { recorder = std::move(into); }

    bool Held(int key) const { return keys.Held(key); }
    ScreenPoint Pointer() const { return pointer; }

    // A key or mouse button holds this engine key, or lets it go.
    void SetKey(int key, bool down);
    // A position that is not finite is never passed on: the last finite one stays.
    void MovePointer(float x, float y);
    void SetPadButton(int pad, PadButton button, bool down);
    void SetPadAxis(int pad, PadAxis axis, int value);
    // The controller is gone: what it held is let go.
    void RemovePad(int pad);
    // Every controller's buttons, sticks and triggers are let go (the window
    // lost the focus, and their events with it).
    void RestPads();

    // The game aims from this screen point in this step (the gun's pivot): the
    // right stick held out puts the pointer around it, and in the step after,
    // the sticks do not move the pointer on their own.
    void AimFrom(ScreenPoint origin);

    // The fixed step of this frame begins: the script's events of the frame
    // come in, a recording writes what came before it, the keys' latches move
    // on, and unless the game aimed in the step before, the sticks move the
    // pointer by the step's seconds. False, and nothing done after the
    // script's events, when the script ends the run before this step.
    bool BeginStep(std::int64_t frame, float seconds);
    // The window was closed before the next step.
    void WindowClosed();

  private:
    using KeySet = std::bitset<KeyLatch::kKeyCount>;

    void Apply(const InputEvent& event);
    void Latch(int key);
    // True when the engine keys the controllers hold changed.
    bool UpdatePadKeys();
    void RestPad(int pad);

    KeyLatch keys;
    KeySet keyboard;  // held by the keys and mouse buttons
    KeySet padKeys;   // held by the controllers
    KeySet latched;   // as the latch was told
    PadMapping pads;
    ScreenPoint pointer;
    ScreenSize screen{1024, 768};
    std::int64_t step = -1;               // the step running or last run
    std::optional<std::int64_t> aimedIn;  // the step in which the game last aimed
    std::shared_ptr<const Script> playback;
    std::shared_ptr<PlayRecorder> recorder;
};

}  // namespace platform
