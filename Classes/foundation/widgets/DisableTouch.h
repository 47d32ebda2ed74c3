#pragma once

#include "engine/scene/Layer.h"

// Swallows every touch ahead of everything else, alerts included, while an answer is awaited. Its position is its
// centre.
class DisableTouch final : public engine::ColorLayer {
public:
    static DisableTouch* node(engine::Color color = engine::kTransparent);

    explicit DisableTouch(engine::Color color);

    bool touchBegan(const engine::Touch& /*touch*/) override { return true; }

private:
    engine::TouchRule touchRule() const override { return engine::TouchRule::swallowing(INT_MIN); }
};
