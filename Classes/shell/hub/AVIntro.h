#pragma once

#include "engine/scene/Layer.h"
#include "shell/navigation/HubEntry.h"

// An outline: not built yet.
class AVIntro final : public engine::Layer {
public:
    static AVIntro* node(INIT_MODE /*mode*/) { return engine::create<AVIntro>(); }
};
