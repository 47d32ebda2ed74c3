/*
 * Holds the actions of all nodes and advances those whose node is awake, once per tick. An action
 * that is over or stopped only loses its node; sweep removes the entry later.
 */
#include "engine/scene/ActionRunner.h"

#include "engine/core/Immortal.h"
#include "engine/core/Sweep.h"
#include "engine/scene/Node.h"

namespace engine {

ActionRunner& ActionRunner::get() {
    static Immortal<ActionRunner> instance;
    return *instance;
}

void ActionRunner::add(Node& node, ActionPtr action, int tag) {
    entries_.push_back({&node, std::move(action), tag});
}

void ActionRunner::stop(const Node& node, std::optional<int> tag) {
    for (Entry& entry : entries_) {
        // Without a tag, each entry is compared with its own tag and so matches.
        if (entry.node == &node && tag.value_or(entry.tag) == entry.tag) {
            // An action may call this during tick, and erasing here would shift the entries that
            // the loop is going over.
            entry.node = nullptr;
        }
    }
}

void ActionRunner::tick(float dt) {
    // What an action starts is appended, and waits for the next frame.
    for (std::size_t i = 0, count = entries_.size(); i < count; ++i) {
        current_ = i;
        // The reference keeps the node alive if its own action removes it. The entry is indexed
        // afresh each time, as advance may add actions and so move the vector's contents.
        const Ref<Node> node(entries_[i].node);
        if (node && node->isAwake() && entries_[i].action->advance(*node, dt)) {
            entries_[i].node = nullptr;
        }
    }
    current_.reset();
    sweep();
}

void ActionRunner::sweep() {
    sweepOut(entries_, [](const Entry& entry) { return entry.node == nullptr; });
}

}  // namespace engine
