#pragma once

#include <array>

#include "engine/scene/Sprite.h"

// The target of ten rings, which comes in four sizes.
class ArcheryTarget final {
public:
    static constexpr int kFullSize = 100;

    ArcheryTarget(engine::Node& layer, int z);

    // The size in per cent: 80, 60 or 40. Any other number gives the full size.
    void showTargetNumber(int percent);
    void setTargetPosition(engine::Vec2 point);
    engine::Vec2 getTargetPosition() const { return sprites_[size_]->position(); }

    // 10 in the innermost ring down to 1 in the outermost, and 0 beyond. A line counts for the ring outside it.
    int pointFromTargetArrow(engine::Vec2 target, engine::Vec2 arrow) const;
    float outerRadius() const;
    // How small an arrow has become when it arrives: a smaller target stands further off.
    float flightShrink() const;

private:
    std::array<engine::Sprite*, 4> sprites_{};
    std::size_t size_ = 0;
};
