#pragma once

#include "engine/scene/Node.h"

// The item "shield", which forgives one mistake a round.
class Shield final {
public:
    static constexpr engine::Vec2 kPlace{240, 200};
    static constexpr int kZ = 10000;

    Shield();

    // Answers whether it takes this mistake, and sounds if so.
    bool absorb();
    static void flash(engine::Node& layer);

private:
    bool ready_;
};
