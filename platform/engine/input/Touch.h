#pragma once

#include <cstdint>
#include <span>

#include "engine/core/Geometry.h"

namespace engine {

struct Touch {
    int id = 0;     // The same from the finger's landing to its lifting.
    Vec2 location;  // Points on the screen.
};

enum class TouchPhase : std::uint8_t { Began, Moved, Ended, Cancelled };

// How a handler takes part in touches. Targeted handlers are asked first, by ascending priority and the newest first
// among equals, one touch at a time. Standard handlers then get all that was not swallowed.
struct TouchRule {
    bool targeted = false;
    int priority = 0;
    bool swallows = false;

    static constexpr TouchRule standard() { return {}; }
    static constexpr TouchRule swallowing(int priority) { return {true, priority, true}; }
    static constexpr TouchRule sharing(int priority) { return {true, priority, false}; }
};

class TouchHandler {
public:
    virtual ~TouchHandler() = default;

    // A targeted handler claims a touch by answering true, and then gets its moves and its end.
    virtual bool touchBegan(const Touch& /*touch*/) { return false; }
    virtual void touchMoved(const Touch& /*touch*/) {}
    virtual void touchEnded(const Touch& /*touch*/) {}
    virtual void touchCancelled(const Touch& /*touch*/) {}

    // A standard handler gets the touches of an event together; there is always at least one.
    virtual void touchesBegan(std::span<const Touch> /*touches*/) {}
    virtual void touchesMoved(std::span<const Touch> /*touches*/) {}
};

}  // namespace engine
