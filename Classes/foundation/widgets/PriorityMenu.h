#pragma once

#include <vector>

#include "engine/ui/Menu.h"

// A menu that listens at a touch priority of its creator's choice; lower is asked first.
class PriorityMenu final : public engine::Menu {
public:
    static PriorityMenu* menuWithItems(int priority, const std::vector<engine::MenuItem*>& items = {});

    explicit PriorityMenu(int priority) : priority_(priority) {}

private:
    engine::TouchRule touchRule() const override { return engine::TouchRule::swallowing(priority_); }

    int priority_;
};
