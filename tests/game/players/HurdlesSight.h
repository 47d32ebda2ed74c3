#pragma once

#include <vector>

#include "engine/scene/Sprite.h"

// The hurdles course as it can be seen on the screen. Lengths are those of the track whatever the zoom, and places are
// measured from the runner.
struct HurdlesSight {
    struct Ground {
        float left;
        float right;
        float top;
    };

    struct Fence {
        float x;
        float base;
        float height;
        const engine::Sprite* sprite;
    };

    static HurdlesSight look();

    // The ground whose top he is level with and within reach of, or null.
    const Ground* underfoot() const;

    std::vector<Ground> grounds;  // Left to right.
    std::vector<Fence> fences;    // Those that stand upright.
    engine::Vec2 runner;          // On the screen.
    bool jumping = false;
    float scale = 1;
    float horizon = 0;  // The right edge of the screen.
    engine::Sprite* farthestTile = nullptr;
};
