#pragma once

#include <optional>

#include "engine/input/Touch.h"

// Follows the one finger that is aiming. The ball flies opposite to its drag.
class Slingshot final {
public:
    bool isHeld() const { return click_.has_value(); }
    bool isHeldBy(const engine::Touch& touch) const { return click_ && click_->finger == touch.id; }

    void hold(const engine::Touch& touch, float now);
    void pull(engine::Vec2 point);
    // Of a ball that is let go now. Only while it is held.
    engine::Vec2 velocity() const;
    // Answers with the ball's velocity, or with none after a mere tap or twitch.
    std::optional<engine::Vec2> release(float now);
    void drop() { click_.reset(); }

private:
    // In the screen's points.
    struct ClickPair {
        int finger;
        engine::Vec2 start;
        engine::Vec2 current;
    };

    std::optional<ClickPair> click_;
    float touchStartTime_ = 0;
    int samples_ = 0;
};
