#pragma once

#include "engine/scene/Sprite.h"

struct Hurdle {
    // The types that have a picture.
    static constexpr int kLow = 4;
    static constexpr int kMiddle = 5;
    static constexpr int kHigh = 6;

    // -1 for an unknown type.
    int HurdleHeight() const;
    static constexpr int HurdleWidth() { return 8; }

    // Each takes the hurdle out of play.
    void knockOver();
    void smash();
    void blowAway();

    int x = 0;  // Of its middle.
    int type = 0;
    engine::Sprite* sprite = nullptr;
    bool hit = false;
};
