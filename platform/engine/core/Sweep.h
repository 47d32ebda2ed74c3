#pragma once

#include <algorithm>
#include <utility>
#include <vector>

namespace engine {

// Erases the dead entries, destroying them only once the list is whole again: their destructors may come back to it.
template <class Entry, class IsDead>
void sweepOut(std::vector<Entry>& entries, IsDead isDead) {
    auto kept = std::ranges::find_if(entries, isDead);
    std::vector<Entry> dead;
    for (auto entry = kept; entry != entries.end(); ++entry) {
        if (isDead(*entry)) {
            dead.push_back(std::move(*entry));
        } else {
            *kept++ = std::move(*entry);
        }
    }
    entries.erase(kept, entries.end());
}

}  // namespace engine
