#pragma once

#include "engine/scene/Node.h"

// The place where the hub shows one panel at a time. Panels come in from below and leave upwards.
class PanelSlot final {
public:
    static constexpr float kSlideSeconds = 0.5F;

    explicit PanelSlot(engine::Node& hub) : hub_(hub) {}

    engine::Node* current() const { return currentPanel_; }
    bool holds(const engine::Node* panel) const { return panel && panel == currentPanel_; }

    // No touch gets through until the panel has gone. It counts as current until the next is brought in.
    void sendAway();
    void bringIn(engine::Node& panel);

private:
    engine::Node& hub_;
    engine::Node* currentPanel_ = nullptr;
};
