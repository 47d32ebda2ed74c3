#pragma once

#include <span>

#include "engine/core/Geometry.h"

class Geometry final {
public:
    using Polygon = std::span<const engine::Vec2>;

    static constexpr float kDegreesPerRadian = 57.29578F;

    Geometry() = delete;

    static bool pointInPolygon(engine::Vec2 point, Polygon polygon);
    // Whether any of the line lies on the polygon, which may be as flat as a line itself.
    static bool lineInPolygon(engine::Vec2 a, engine::Vec2 b, Polygon polygon);
};
