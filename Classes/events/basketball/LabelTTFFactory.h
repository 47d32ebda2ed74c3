#pragma once

#include <deque>

#include "engine/ui/Label.h"

// Text labels made ahead of time, so that showing one in the middle of a round does not stutter.
class LabelTTFFactory final {
public:
    // Adds them to the parent, hidden, each `length` characters long.
    void reserve(engine::Node& parent, int z, int count, int length, float size);
    // Shows the next of them. Null when none is left.
    engine::Label* getLabelTTF();

private:
    std::deque<engine::Label*> labels_;
};
