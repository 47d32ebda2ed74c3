#pragma once

#include "engine/scene/Sprite.h"
#include "engine/ui/Label.h"
#include "foundation/animation/LinearEase.h"
#include "json/JsonBox.h"

// The player's place on the bar above a ranking, with the percentage on it. It waits at the end for 100 %.
class PercentileMarker final : public engine::Sprite {
public:
    explicit PercentileMarker(float barY);

    // Sets off for the player's place in a ranking reply.
    void glideTo(const JsonBox::Object& reply);
    void step(float dt);

private:
    LinearEase share_{1};
    engine::Label* percentage_;
};
