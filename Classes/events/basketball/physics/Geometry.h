#pragma once

#include <span>

#include "engine/core/Geometry.h"

// Geometry of polygons.
namespace Geometry {

using Polygon = std::span<const engine::Vec2>;

inline constexpr float kDegreesPerRadian = 57.29578F;

bool pointInPolygon(engine::Vec2 point, Polygon polygon);
// Whether any of the line lies on the polygon, which may be as flat as a line itself.
bool lineInPolygon(engine::Vec2 a, engine::Vec2 b, Polygon polygon);

}  // namespace Geometry
