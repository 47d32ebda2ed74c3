#pragma once

#include <array>

#include "engine/scene/Sprite.h"

// The guide: dots along the first part of the path that a throw would take.
class Tracer final {
public:
    // The item "long guide" continues the dots with a few markers.
    Tracer(engine::Node& screen, bool longGuide);

    // How much of a level throw the guide shows, in seconds: more as the gauge fills, less as a fever's combo grows.
    static float reachOutsideFever(float gauge);
    static float reachInFever(int combo);

    void showTracer(engine::Vec2 from, engine::Vec2 velocity, float reach);
    // Fades it from the ball outwards.
    void hideTracer();

private:
    float lengthOf(float upwardSpeed, float reach) const;
    void hideDots();
    void addMarker(engine::Vec2 place);

    engine::Node& screen_;
    bool longGuide_;
    engine::SpriteBatch* markers_;
    std::array<engine::Sprite*, 50> dots_{};
};
