#pragma once

#include <vector>

#include "events/round/Dice.h"

// A pick among weights that add up to 100.
class Percentage final {
public:
    void seed() { roll_ = drawBelow(100) + 1; }

    void add(int weight) {
        total_ += weight;
        bounds_.push_back(total_);
    }

    // A roll on a bound belongs to both neighbours, so ask in rising order and take the first.
    bool prob(int index) const { return roll_ >= (index == 0 ? 0 : bounds_[index - 1]) && roll_ <= bounds_[index]; }

private:
    int roll_ = 0;
    int total_ = 0;
    std::vector<int> bounds_;
};
