/*
 * Advances a node's outermost action by the frame time, starting it on the first call and showing
 * exactly 1 at the end.
 */
#include "engine/scene/Action.h"

#include <utility>

namespace engine {

bool Action::advance(Node& node, float dt) {
    if (!std::exchange(started_, true)) {
        start(node);
    }
    elapsed_ += dt;
    // A duration of 0 is over at once and does not reach the division.
    const bool over = elapsed_ + kTolerance >= duration_;
    show(node, over ? 1.0F : static_cast<float>(elapsed_ / duration_));
    return over;
}

}  // namespace engine
