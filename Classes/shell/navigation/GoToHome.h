#pragma once

#include "engine/scene/Layer.h"

// Shows the title art between a round that was given up and the hub, while the week is fetched.
class GoToHome final : public engine::Layer {
public:
    static GoToHome* node() { return engine::create<GoToHome>(); }

    GoToHome();
};
