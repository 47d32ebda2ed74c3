#pragma once

#include <deque>

#include "engine/scene/Layer.h"
#include "engine/scene/Sprite.h"

// After-images that trail the runner, each staying at the height where it was made.
class Burst final : public engine::Layer {
public:
    static Burst* burst() { return engine::create<Burst>(); }

    Burst();

private:
    // A value that moves by a fixed step each frame.
    struct FromTo {
        // Answers whether it has arrived.
        bool advance();

        float current;
        float target;
        float step;
    };

    struct AfterImage {
        engine::Sprite* sprite;
        FromTo x;
        float worldY;
    };

    void update(float dt) override;

    engine::SpriteBatch* shadows_;
    std::deque<AfterImage> images_;
    float elapsed_ = 0;
    float nextSpawn_ = 0;
};
