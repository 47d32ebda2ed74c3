#pragma once

#include "engine/scene/Layer.h"

// An outline: not built yet.
class ACGameScene final : public engine::Layer {
public:
    static ACGameScene* node() { return engine::create<ACGameScene>(); }
};
