#pragma once

#include <memory>

namespace engine {

class Node;

// A change made to a node over time. See actions/Actions.h for the ones there are.
class Action {
public:
    explicit Action(float duration) : duration_(duration) {}
    Action(const Action&) = delete;
    Action& operator=(const Action&) = delete;
    virtual ~Action() = default;

    float duration() const { return duration_; }

    // Takes its start values from the node. Called again for each repetition.
    virtual void start(Node& /*node*/) {}
    // Shows the state at that share of the duration. It is exactly 1 at the end; an easing may overshoot before that.
    virtual void show(Node& node, float progress) = 0;

    // Plays as a node's outermost action, and answers whether it is over.
    virtual bool advance(Node& node, float dt);

protected:
    // Sums of frame times fall a rounding error short of a duration that is a whole number of frames.
    static constexpr float kTolerance = 1e-4F;

private:
    float duration_;
    double elapsed_ = 0;
    bool started_ = false;
};

using ActionPtr = std::unique_ptr<Action>;

}  // namespace engine
