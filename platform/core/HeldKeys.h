// The engine keys held down by the keys and buttons the player holds. Several
// of them may hold one engine key (Left and A both walk left): it is released
// only when the last of them is.
#pragma once

#include <array>
#include <cstddef>
#include <map>
#include <utility>
#include <vector>

namespace platform {

class HeldKeys {
  public:
    using Change = std::pair<int, bool>;  // an engine key code and whether it is now held

    // A key or button (any number that tells it from the others) went down,
    // holding these engine keys; pressing it again while it is down changes
    // nothing. The engine keys that went down with it.
    std::vector<Change> Press(int source, const std::vector<int>& codes);
    // The engine keys that went up with it.
    std::vector<Change> Release(int source);
    // Lets go of every key held, as after the window lost the keyboard: the
    // engine keys that went up.
    std::vector<Change> ReleaseAll();
    // Forgets every key held.
    void Clear();

  private:
    std::map<int, std::vector<int>> sources;  // down now -> the codes each holds
    std::array<int, 256> holders{};           // by code: how many sources hold it
};

}  // namespace platform
