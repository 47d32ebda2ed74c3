#pragma once

#include "engine/scene/Layer.h"

// An outline: not built yet.
class BasketGame final : public engine::Layer {
public:
    static BasketGame* node() { return engine::create<BasketGame>(); }
};
