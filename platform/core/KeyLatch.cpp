/*
 * Keeps where a key is now apart from what the frame reads: Release clears held at once if
 * NextFrame has run since the press, and otherwise leaves that to NextFrame.
 */
#include "platform/core/KeyLatch.h"

#include <cstddef>

namespace platform {

void KeyLatch::Press(int key) {
    if (!Known(key) || down[std::size_t(key)])
        return;  // a repeat of a key held
    down[std::size_t(key)] = true;
    held[std::size_t(key)] = true;
    unseen[std::size_t(key)] = true;
}

void KeyLatch::Release(int key) {
    if (!Known(key))
        return;
    down[std::size_t(key)] = false;
    if (!unseen[std::size_t(key)])
        held[std::size_t(key)] = false;
}

void KeyLatch::NextFrame() {
    for (std::size_t key = 0; key < held.size(); ++key) {
        if (!down[key] && !unseen[key])
            held[key] = false;
        // Cleared after the test above, so a short tap outlasts one NextFrame and falls at the
        // second.
        unseen[key] = false;
    }
}

bool KeyLatch::Held(int key) const {
    return Known(key) && held[std::size_t(key)];
}

}  // namespace platform
