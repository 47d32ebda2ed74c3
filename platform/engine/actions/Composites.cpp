// The actions that are made of other actions.

#include <algorithm>
#include <limits>

#include "engine/actions/Actions.h"
#include "engine/core/Log.h"
#include "engine/scene/ActionRunner.h"

namespace engine::act {
namespace {

float totalDuration(const std::vector<ActionPtr>& actions) {
    float total = 0;
    for (const ActionPtr& action : actions) {
        total += action->duration();
    }
    return total;
}

float longestDuration(const std::vector<ActionPtr>& actions) {
    float longest = 0;
    for (const ActionPtr& action : actions) {
        longest = std::max(longest, action->duration());
    }
    return longest;
}

// Plays its steps in turn, so many times over. It only ever moves on, which is why each step ends exactly once.
// When a step stops it, only the instant steps right after that one still run.
class Sequence final : public Action {
public:
    // The base is built first, so the durations are summed before steps is moved from. An empty
    // list makes count_ 0, which keeps show() from taking a remainder by zero.
    Sequence(std::vector<ActionPtr> steps, int times)
        : Action(totalDuration(steps) * static_cast<float>(times)),
          steps_(std::move(steps)),
          count_(steps_.size() * static_cast<std::size_t>(std::max(times, 0))) {}

    // Leaves the steps unstarted: show() starts each one in its turn, so that it reads its start
    // value from where the step before left the node.
    void start(Node& /*node*/) override {
        current_ = 0;
        currentBegins_ = 0;
        currentStarted_ = false;
    }

    // Goes on from the step reached last and ends each one that the time has passed. With steps of
    // 1 and 2 seconds, a progress of 0.5 is 1.5 seconds: the first is shown at 1, then the second
    // starts and is shown at 0.5 / 2 = 0.25.
    void show(Node& node, float progress) override {
        const float now = progress * duration();
        for (; current_ < count_; ++current_) {
            Action& step = *steps_[current_ % steps_.size()];
            // The first step of a round never counts as following, or a repeated instant action
            // would go on after a stop.
            const bool followsAtOnce = step.duration() == 0 && current_ % steps_.size() != 0;
            if (!followsAtOnce && ActionRunner::get().isCurrentStopped()) {
                return;
            }
            if (!std::exchange(currentStarted_, true)) {
                step.start(node);
            }
            const float into = std::max(now - currentBegins_, 0.0F);
            if (progress < 1 && into + kTolerance < step.duration()) {
                step.show(node, into / step.duration());
                return;
            }
            step.show(node, 1);
            currentBegins_ += step.duration();
            currentStarted_ = false;
        }
    }

private:
    std::vector<ActionPtr> steps_;
    std::size_t count_;
    std::size_t current_ = 0;
    float currentBegins_ = 0;
    bool currentStarted_ = false;
};

// Runs its parts on one clock. A part that is over is not shown again, so an instant part runs
// only once.
class Together final : public Action {
public:
    explicit Together(std::vector<ActionPtr> parts) : Action(longestDuration(parts)), parts_(std::move(parts)) {}

    void start(Node& node) override {
        over_.assign(parts_.size(), false);
        for (const ActionPtr& part : parts_) {
            part->start(node);
        }
    }

    void show(Node& node, float progress) override {
        const float now = std::max(progress * duration(), 0.0F);
        for (std::size_t i = 0; i < parts_.size(); ++i) {
            if (!over_[i]) {
                Action& part = *parts_[i];
                // With parts of 1 and 2 seconds, a progress of 0.75 is 1.5 seconds: the first is
                // over, the second is shown at 0.75. A part of no length is over at once, so
                // nothing is divided by zero.
                over_[i] = progress >= 1 || now + kTolerance >= part.duration();
                part.show(node, over_[i] ? 1 : now / part.duration());
            }
        }
    }

private:
    std::vector<ActionPtr> parts_;
    std::vector<bool> over_;
};

// Keeps its own time in advance(), since a share of an infinite duration means nothing.
class Forever final : public Action {
public:
    explicit Forever(ActionPtr action) : Action(std::numeric_limits<float>::infinity()), action_(std::move(action)) {}

    void show(Node& /*node*/, float /*progress*/) override { logError("an endless action inside another action"); }

    bool advance(Node& node, float dt) override {
        if (!std::exchange(begun_, true)) {
            action_->start(node);
        }
        const float lap = action_->duration();
        into_ += dt;
        // Time left over carries into the next lap: 2.2 seconds of a 2-second lap go on from 0.2.
        // Whole laps skipped by a long frame are dropped, so 3.5 seconds of a 1-second lap end
        // just one and go on from 0.5.
        if (into_ + kTolerance >= lap) {
            action_->show(node, 1);
            if (ActionRunner::get().isCurrentStopped()) {
                return true;
            }
            action_->start(node);
            into_ = lap > 0 ? std::fmod(std::max(into_ - lap, 0.0F), lap) : 0;
        }
        if (lap > 0) {
            action_->show(node, into_ / lap);
        }
        return false;
    }

private:
    ActionPtr action_;
    float into_ = 0;
    bool begun_ = false;
};

// Bends the progress that the wrapped action sees, not its duration. The end bypasses the curve,
// so that the action gets exactly 1.
class Eased final : public Action {
public:
    Eased(ActionPtr action, std::function<float(float)> curve)
        : Action(action->duration()), action_(std::move(action)), curve_(std::move(curve)) {}

    void start(Node& node) override { action_->start(node); }
    void show(Node& node, float progress) override { action_->show(node, progress >= 1 ? 1 : curve_(progress)); }

private:
    ActionPtr action_;
    std::function<float(float)> curve_;
};

}  // namespace

ActionPtr sequence(std::vector<ActionPtr> steps) {
    return std::make_unique<Sequence>(std::move(steps), 1);
}

ActionPtr together(std::vector<ActionPtr> parts) {
    return std::make_unique<Together>(std::move(parts));
}

ActionPtr repeat(ActionPtr action, int times) {
    // The one action starts anew each round, so a moveBy of 10 repeated three times moves 30 in
    // all.
    return std::make_unique<Sequence>(list(std::move(action)), times);
}

ActionPtr forever(ActionPtr action) {
    return std::make_unique<Forever>(std::move(action));
}

ActionPtr easeOut(ActionPtr action, float rate) {
    return std::make_unique<Eased>(std::move(action), [=](float t) { return std::pow(t, 1 / rate); });
}

ActionPtr easeInOut(ActionPtr action, float rate) {
    return std::make_unique<Eased>(std::move(action), [=](float t) {
        return t < 0.5F ? std::pow(2 * t, rate) / 2 : 1 - std::pow(2 - 2 * t, rate) / 2;
    });
}

ActionPtr easeBackOut(ActionPtr action) {
    return std::make_unique<Eased>(std::move(action), [](float t) {
        constexpr float kOvershoot = 1.70158F;
        // Halfway, u is -0.5 and the result about 1.09, already past the goal.
        const float u = t - 1;
        return u * u * ((kOvershoot + 1) * u + kOvershoot) + 1;
    });
}

}  // namespace engine::act
