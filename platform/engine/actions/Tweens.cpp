// The actions that change one property of a node.

#include <algorithm>

#include "engine/actions/Actions.h"
#include "engine/scene/ProgressBar.h"

namespace engine::act {
namespace {

// Reads a start value from the node, then shows each moment from that value and the progress.
template <class Read, class Show>
class Tween final : public Action {
public:
    Tween(float seconds, Read read, Show show) : Action(seconds), read_(std::move(read)), show_(std::move(show)) {}

    // The start value is read once per start, and each show() works from it afresh, so that
    // rounding does not build up from frame to frame.
    void start(Node& node) override { from_ = read_(node); }
    void show(Node& node, float progress) override { show_(node, from_, progress); }

private:
    Read read_;
    Show show_;
    std::decay_t<std::invoke_result_t<Read, Node&>> from_{};
};

template <class Read, class Show>
ActionPtr tween(float seconds, Read read, Show show) {
    return std::make_unique<Tween<Read, Show>>(seconds, std::move(read), std::move(show));
}

// A tween that needs no start value.
template <class Show>
ActionPtr play(float seconds, Show show) {
    return tween(
        seconds, [](Node&) { return 0; },
        [show = std::move(show)](Node& node, int, float progress) { show(node, progress); });
}

constexpr auto kPosition = [](Node& node) { return node.position(); };
constexpr auto kScale = [](Node& node) { return node.scaleXY(); };
constexpr auto kRotation = [](Node& node) { return node.rotation(); };
constexpr auto kOpacity = [](Node& node) { return static_cast<float>(node.opacity()); };

void setScale(Node& node, Vec2 scale) {
    node.setScale(scale.x, scale.y);
}

ActionPtr fadeTo(float seconds, float opacity) {
    return tween(seconds, kOpacity, [=](Node& node, float from, float t) {
        // Halfway from 0 to 255 is 127.5, which is set as 128.
        node.setOpacity(static_cast<int>(std::lround(lerp(from, opacity, t))));
    });
}

}  // namespace

ActionPtr moveTo(float seconds, Vec2 position) {
    return tween(seconds, kPosition,
                 [=](Node& node, Vec2 from, float t) { node.setPosition(lerp(from, position, t)); });
}

ActionPtr moveBy(float seconds, Vec2 offset) {
    return tween(seconds, kPosition, [=](Node& node, Vec2 from, float t) { node.setPosition(from + offset * t); });
}

ActionPtr bezierTo(float seconds, Vec2 control1, Vec2 control2, Vec2 end) {
    return tween(seconds, kPosition, [=](Node& node, Vec2 from, float t) {
        // The four weights add up to 1: at half time they are 1/8, 3/8, 3/8 and 1/8. At the end u
        // is 0, so only the end point counts.
        const float u = 1 - t;
        node.setPosition(from * (u * u * u) + control1 * (3 * u * u * t) + control2 * (3 * u * t * t) +
                         end * (t * t * t));
    });
}

ActionPtr scaleTo(float seconds, float scale) {
    const Vec2 to{scale, scale};
    return tween(seconds, kScale, [=](Node& node, Vec2 from, float t) { setScale(node, lerp(from, to, t)); });
}

// Each axis grows from its own start, which keeps the proportions: (1, 2) by a factor of 3 passes
// (2, 4) halfway and ends at (3, 6).
ActionPtr scaleBy(float seconds, float factor) {
    return tween(seconds, kScale,
                 [=](Node& node, Vec2 from, float t) { setScale(node, lerp(from, from * factor, t)); });
}

ActionPtr rotateTo(float seconds, float degrees) {
    return tween(seconds, kRotation, [=](Node& node, float from, float t) {
        // The start is swapped for the same angle within half a turn of the goal. From 350 to 10,
        // the remainder of 340 is -20, so the node turns from -10 to 10 and not back through 340
        // degrees.
        node.setRotation(lerp(degrees + std::remainder(from - degrees, 360.0F), degrees, t));
    });
}

// Unlike rotateTo(), this can turn more than once: 720 makes two full turns. A start of 730 is
// taken as 10, so turning by 90 ends at 100.
ActionPtr rotateBy(float seconds, float degrees) {
    // Whole turns are dropped, or a node that spins for hours would lose its precision.
    return tween(seconds, kRotation,
                 [=](Node& node, float from, float t) { node.setRotation(std::fmod(from, 360.0F) + degrees * t); });
}

ActionPtr fadeIn(float seconds) {
    return fadeTo(seconds, 255);
}

ActionPtr fadeOut(float seconds) {
    return fadeTo(seconds, 0);
}

ActionPtr blink(float seconds, int times) {
    return play(seconds, [=](Node& node, float t) {
        // Each blink is hidden first, then visible: with 3 times, a progress of 0.1 gives 0.3,
        // hidden, and 0.25 gives 0.75, visible. At the end the remainder is 0, so the node is
        // shown outright.
        node.setVisible(t >= 1 || std::fmod(t * static_cast<float>(times), 1.0F) > 0.5F);
    });
}

// On a node that is not a ProgressBar the cast throws std::bad_cast, here as soon as the action
// starts.
ActionPtr progressTo(float seconds, float percentage) {
    return tween(
        seconds, [](Node& node) { return dynamic_cast<ProgressBar&>(node).percentage(); },
        [=](Node& node, float from, float t) {
            dynamic_cast<ProgressBar&>(node).setPercentage(lerp(from, percentage, t));
        });
}

ActionPtr progressFromTo(float seconds, float from, float to) {
    return play(seconds,
                [=](Node& node, float t) { dynamic_cast<ProgressBar&>(node).setPercentage(lerp(from, to, t)); });
}

ActionPtr animate(Animation animation, AfterAnimation after) {
    // Without frames, count - 1 would be -1 and the bounds of the clamp below out of order.
    if (animation.frames.empty()) {
        return delay(0);
    }
    const auto count = static_cast<float>(animation.frames.size());
    return tween(
        animation.delay * count, [](Node& node) { return dynamic_cast<Sprite&>(node).frame(); },
        [=, frames = std::move(animation.frames)](Node& node, const SpriteFrame& before, float t) {
            // With four frames, a progress of 0.6 gives 2.4 and so index 2. At 1 the product is 4,
            // one past the last index, and the clamp holds it at 3.
            const auto index = static_cast<std::size_t>(std::clamp(t * count, 0.0F, count - 1));
            // Reading the start value has shown that this is a sprite.
            static_cast<Sprite&>(node).setFrame(t >= 1 && after == AfterAnimation::RestoreFrame ? before
                                                                                                : frames[index]);
        });
}

ActionPtr delay(float seconds) {
    return play(seconds, [](Node&, float) {});
}

// The function runs at each show(). It runs once in a sequence or beside other parts because those
// show an action of no length a single time.
ActionPtr call(std::function<void()> function) {
    return play(0, [function = std::move(function)](Node&, float) { function(); });
}

ActionPtr removeSelf() {
    return play(0, [](Node& node, float) { node.removeFromParent(); });
}

}  // namespace engine::act
