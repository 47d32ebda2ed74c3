#pragma once

#include <cstdint>

#include "events/hurdles/track/Obstacle.h"

// Sets out the hurdles of one segment, pattern after pattern from left to right.
class HurdlePatterns final {
public:
    enum class Pattern : std::uint8_t { Singles, Fence, Row, GrowingClusters, ShrinkingClusters };

    // `highType` stands wherever a pattern has a high hurdle.
    HurdlePatterns(Obstacle& segment, int highType);

    // The longer the combo, the fewer plain singles.
    static Pattern draw(int combo);
    // Answers false when the segment has no room for all of it.
    bool createHurdlePattern(Pattern pattern);

private:
    bool addSingles();
    bool addFence();
    bool addRow();
    bool addClusters(int firstSize, int count, int growth);

    bool isFull() const;
    void place(int type, int room);

    Obstacle& segment_;
    int highType_;
    int next_;  // The x of the next hurdle.
};
