#pragma once

#include <memory>
#include <span>
#include <vector>

#include "engine/input/Touch.h"

namespace engine {

// A handler may add and remove any handler. A removed one is not called again, and a new one waits for the next event.
class TouchDispatcher final {
public:
    static TouchDispatcher& get();

    void add(TouchHandler& handler, TouchRule rule);
    void remove(TouchHandler& handler);

    void dispatch(TouchPhase phase, std::span<const Touch> touches);

private:
    struct Entry {
        TouchHandler* handler;  // Null once removed.
        TouchRule rule;
        std::vector<int> claimed;
    };
    using Entries = std::vector<std::shared_ptr<Entry>>;

    // Both answer whether the touch was taken: by that handler, or from all later ones.
    static bool offer(Entry& entry, TouchPhase phase, const Touch& touch);
    static bool offerToTargeted(const Entries& entries, TouchPhase phase, const Touch& touch);

    Entries entries_;
};

}  // namespace engine
