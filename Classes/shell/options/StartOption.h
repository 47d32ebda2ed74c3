#pragma once

#include "engine/scene/Layer.h"

// An outline: not built yet.
class StartOption final : public engine::Layer {
public:
    static StartOption* node() { return engine::create<StartOption>(); }
};
