#pragma once

#include "events/clay/Bird.h"

// A clay dish, there to be broken.
class Dish final : public Bird {
public:
    explicit Dish(float speed) : Bird(speed) {}

    void initFlying(bool rightwards, bool fever) override;
    // Bursts into shards of its own colour, which outlive it.
    void damaged() override;

private:
    engine::Color shardColor_;
};

inline bool isDish(const Bird* target) {
    return dynamic_cast<const Dish*>(target) != nullptr;
}
