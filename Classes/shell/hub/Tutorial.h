#pragma once

#include "engine/scene/Layer.h"

// One page that explains the play state's event. Touching it starts the event.
class Tutorial final : public engine::ColorLayer {
public:
    static Tutorial* node() { return engine::create<Tutorial>(); }

    Tutorial();

private:
    static void START();
};
