/*
 * Counts, for each engine key code, how many pressed sources hold it, and reports a change only
 * when that count leaves zero or returns to it. With sources 1 and 2 both holding code 5, the
 * first press and the last release report it and the two events between do not.
 */
#include "platform/core/HeldKeys.h"

namespace platform {

std::vector<HeldKeys::Change> HeldKeys::Press(int source, const std::vector<int>& codes) {
    std::vector<Change> changes;
    if (sources.contains(source))
        return changes;
    std::vector<int>& held = sources[source];
    for (const int code : codes) {
        if (code < 0 || code >= int(holders.size()))
            continue;
        // Only codes within the table are kept, so Release can index with them unchecked.
        held.push_back(code);
        if (holders[std::size_t(code)]++ == 0)
            changes.emplace_back(code, true);
    }
    return changes;
}

std::vector<HeldKeys::Change> HeldKeys::Release(int source) {
    std::vector<Change> changes;
    const auto found = sources.find(source);
    if (found == sources.end())
        return changes;
    for (const int code : found->second) {
        if (--holders[std::size_t(code)] == 0)
            changes.emplace_back(code, false);
    }
    sources.erase(found);
    return changes;
}

std::vector<HeldKeys::Change> HeldKeys::ReleaseAll() {
    std::vector<Change> changes;
    for (std::size_t code = 0; code < holders.size(); ++code) {
        if (holders[code] > 0)
            changes.emplace_back(int(code), false);
    }
    // Comes after the sweep, which still needs the counts. A later Release of those sources finds
    // nothing.
    Clear();
    return changes;
}

void HeldKeys::Clear() {
    sources.clear();
    holders.fill(0);
}

}  // namespace platform
