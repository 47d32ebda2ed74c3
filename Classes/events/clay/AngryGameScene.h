#pragma once

#include "engine/scene/Layer.h"

// An outline: not built yet.
class AngryGameScene final : public engine::Layer {
public:
    static AngryGameScene* node() { return engine::create<AngryGameScene>(); }
};
