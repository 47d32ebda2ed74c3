#pragma once

#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

#include "engine/core/Geometry.h"
#include "engine/graphics/Texture.h"
#include "engine/scene/Action.h"

namespace engine {

struct Animation {
    std::vector<SpriteFrame> frames;
    float delay = 0;  // Seconds per frame.
};

// An action takes its start value when it starts and sets the property outright: two moves do not add up.
namespace act {

ActionPtr moveTo(float seconds, Vec2 position);
ActionPtr moveBy(float seconds, Vec2 offset);
// The control points are in the parent's coordinates, like the end.
ActionPtr bezierTo(float seconds, Vec2 control1, Vec2 control2, Vec2 end);
ActionPtr scaleTo(float seconds, float scale);
ActionPtr scaleBy(float seconds, float factor);
// By the shorter way round.
ActionPtr rotateTo(float seconds, float degrees);
ActionPtr rotateBy(float seconds, float degrees);
// Both start from the node's present opacity.
ActionPtr fadeIn(float seconds);
ActionPtr fadeOut(float seconds);
// Ends visible.
ActionPtr blink(float seconds, int times);

// For a ProgressBar.
ActionPtr progressTo(float seconds, float percentage);
ActionPtr progressFromTo(float seconds, float from, float to);

// For a Sprite.
enum class AfterAnimation : std::uint8_t { KeepLastFrame, RestoreFrame };
ActionPtr animate(Animation animation, AfterAnimation after = AfterAnimation::KeepLastFrame);

ActionPtr delay(float seconds);
// Instant actions run exactly once, also under an easing and when a frame jumps past them.
ActionPtr call(std::function<void()> function);
// Takes the node from its parent. Instant actions that follow it in a sequence still run.
ActionPtr removeSelf();

ActionPtr sequence(std::vector<ActionPtr> steps);
// Lasts as long as the longest part.
ActionPtr together(std::vector<ActionPtr> parts);
ActionPtr repeat(ActionPtr action, int times);
// Only as a node's outermost action.
ActionPtr forever(ActionPtr action);

ActionPtr easeOut(ActionPtr action, float rate);
ActionPtr easeInOut(ActionPtr action, float rate);
// Overshoots, then settles.
ActionPtr easeBackOut(ActionPtr action);

template <std::same_as<ActionPtr>... Actions>
std::vector<ActionPtr> list(Actions... actions) {
    std::vector<ActionPtr> all;
    all.reserve(sizeof...(actions));
    (all.push_back(std::move(actions)), ...);
    return all;
}

template <std::same_as<ActionPtr>... Steps>
ActionPtr sequence(Steps... steps) {
    return sequence(list(std::move(steps)...));
}

template <std::same_as<ActionPtr>... Parts>
ActionPtr together(Parts... parts) {
    return together(list(std::move(parts)...));
}

}  // namespace act
}  // namespace engine
