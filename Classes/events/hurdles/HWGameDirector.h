#pragma once

#include "engine/scene/Layer.h"

// The root of the hurdles scene. It stays put while the event's layer shakes.
class HWGameDirector final : public engine::ColorLayer {
public:
    static HWGameDirector* node() { return engine::create<HWGameDirector>(); }

    HWGameDirector();
};
