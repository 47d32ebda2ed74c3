#pragma once

#include "engine/scene/Node.h"
#include "foundation/animation/LinearEase.h"

class HWGameInformation;

// Raises, lowers and zooms the layer that holds the track and the runner.
class HurdleCamera final {
public:
    HurdleCamera(engine::Node& world, const HWGameInformation& info);

    float scale() const { return world_.scale(); }

    // Brings a surface of that height to where the track began.
    void follow(int top);
    // Zooms out for the speed of a fever, and back in as the fever wears on.
    void feelSpeed(int level);
    // One step towards both.
    void translation(float dt);

private:
    engine::Node& world_;
    const HWGameInformation& info_;
    LinearEase viewEase_;
    LinearEase heightEase_;
};
