// The keys and mouse buttons as the game reads them, once a frame. Events
// arrive between frames; a press whose down and up both come before the next
// frame would leave nothing to read, so it is latched: the key reads as held
// for that one frame and as released from the frame after.
#pragma once

#include <array>

namespace platform {

class KeyLatch {
  public:
    static constexpr int kKeyCount = 256;

    // The key went down or came up; codes outside the table are ignored.
    void Press(int key);
    void Release(int key);
    // Called as each frame begins: a latched press that a frame has already
    // read comes up now.
    void NextFrame();

    bool Held(int key) const;

  private:
    static bool Known(int key) { return key >= 0 && key < kKeyCount; }

    std::array<bool, kKeyCount> held{};    // what the frame reads
    std::array<bool, kKeyCount> down{};    // where the key is now
    std::array<bool, kKeyCount> unseen{};  // went down since the frame began
};

}  // namespace platform
