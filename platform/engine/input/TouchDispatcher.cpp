/*
 * Offers each touch to the targeted handlers in list order until one that swallows takes it, then
 * hands the remaining touches together to the standard handlers. Each entry remembers the touch
 * ids its handler has claimed, which decides who gets later moves and ends. Handlers may be added
 * or removed from inside a callback.
 */
#include "engine/input/TouchDispatcher.h"

#include <algorithm>

#include "engine/core/Immortal.h"

namespace engine {

TouchDispatcher& TouchDispatcher::get() {
    static Immortal<TouchDispatcher> instance;
    return *instance;
}

void TouchDispatcher::add(TouchHandler& handler, TouchRule rule) {
    // Adding again starts a fresh entry, so touches claimed under the old one are forgotten.
    remove(handler);
    // lower_bound finds the first entry of equal priority, so the newest goes before its equals: a
    // new 5 among 0, 5, 5 lands at index 1.
    const auto place =
        std::ranges::lower_bound(entries_, rule.priority, {}, [](const auto& entry) { return entry->rule.priority; });
    entries_.insert(place, std::make_shared<Entry>(Entry{&handler, rule, {}}));
}

void TouchDispatcher::remove(TouchHandler& handler) {
    const auto found = std::ranges::find(entries_, &handler, [](const auto& entry) { return entry->handler; });
    // A running dispatch shares this entry through its own copy of the list, and the null handler
    // tells it to skip it.
    if (found != entries_.end()) {
        (*found)->handler = nullptr;
        entries_.erase(found);
    }
}

void TouchDispatcher::dispatch(TouchPhase phase, std::span<const Touch> touches) {
    // Copies the shared pointers, so entries outlive their removal during a callback; handlers
    // added meanwhile wait for the next dispatch.
    const Entries entries = entries_;

    std::vector<Touch> unswallowed;
    for (const Touch& touch : touches) {
        if (!offerToTargeted(entries, phase, touch)) {
            unswallowed.push_back(touch);
        }
    }
    if (unswallowed.empty()) {
        return;
    }
    for (const auto& entry : entries) {
        if (!entry->handler || entry->rule.targeted) {
            continue;
        }
        if (phase == TouchPhase::Began) {
            entry->handler->touchesBegan(unswallowed);
        } else if (phase == TouchPhase::Moved) {
            entry->handler->touchesMoved(unswallowed);
        }
    }
}

bool TouchDispatcher::offerToTargeted(const Entries& entries, TouchPhase phase, const Touch& touch) {
    // Stops at the first handler that both takes the touch and swallows; one that only shares lets
    // it travel on.
    return std::ranges::any_of(entries, [&](const auto& entry) {
        return entry->handler && entry->rule.targeted && offer(*entry, phase, touch) && entry->rule.swallows;
    });
}

bool TouchDispatcher::offer(Entry& entry, TouchPhase phase, const Touch& touch) {
    // Must be read before the erase below, or an ending touch would look unclaimed and its handler
    // would never hear of it.
    const bool wasClaimed = std::ranges::count(entry.claimed, touch.id) > 0;
    if (phase != TouchPhase::Moved) {
        std::erase(entry.claimed, touch.id);
    }
    if (phase == TouchPhase::Began) {
        const bool claims = entry.handler->touchBegan(touch);
        if (claims) {
            entry.claimed.push_back(touch.id);
        }
        return claims;
    }
    if (!wasClaimed) {
        return false;
    }
    if (phase == TouchPhase::Moved) {
        entry.handler->touchMoved(touch);
    } else if (phase == TouchPhase::Ended) {
        entry.handler->touchEnded(touch);
    } else {
        entry.handler->touchCancelled(touch);
    }
    return true;
}

}  // namespace engine
