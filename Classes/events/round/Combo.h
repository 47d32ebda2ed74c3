#pragma once

#include "engine/scene/Node.h"

struct ComboStyle {
    engine::Vec2 place;  // Of the burst; the number stands a little above it.
    float startScale;    // Of the number.
    float burstScale = 1;
};

// A burst with the length of the combo on it.
void showCombo(engine::Node& parent, int combo, const ComboStyle& style);
void warmUpCombo(engine::Node& layer);
