#pragma once

#include "engine/scene/Layer.h"

// An outline: not built yet.
class TornavelMiddle final : public engine::Layer {
public:
    static TornavelMiddle* node() { return engine::create<TornavelMiddle>(); }
};
