#pragma once

#include <optional>
#include <vector>

#include "engine/scene/Action.h"

namespace engine {

// Advances the actions of all nodes, in the order they were started.
class ActionRunner final {
public:
    static ActionRunner& get();

    void add(Node& node, ActionPtr action, int tag);
    // Those with the tag, or all of them.
    void stop(const Node& node, std::optional<int> tag = std::nullopt);

    void tick(float dt);
    // Whether the action that is being advanced has been stopped by one of its own steps.
    bool isCurrentStopped() const { return current_ && entries_[*current_].node == nullptr; }
    // Lets go of what stopped actions hold. Not for use inside an action.
    void sweep();

private:
    struct Entry {
        Node* node;  // Null once over or stopped.
        ActionPtr action;
        int tag;
    };

    std::vector<Entry> entries_;
    std::optional<std::size_t> current_;
};

}  // namespace engine
