#pragma once

#include "engine/scene/Layer.h"

// An outline: not built yet.
class HWGameDirector final : public engine::Layer {
public:
    static HWGameDirector* node() { return engine::create<HWGameDirector>(); }
};
