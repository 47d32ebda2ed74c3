#pragma once

#include "engine/core/Geometry.h"

namespace engine {
class Node;
}

// Geometry of line segments.
namespace SegmentUtil {

// Whether c lies left of the line from a to b, by a cross product of at least 1.
bool isLeft(engine::Vec2 a, engine::Vec2 b, engine::Vec2 c);
// Whether c lies on that line and between the two in x. The left end must be a.
bool isOnSegment(engine::Vec2 a, engine::Vec2 b, engine::Vec2 c);
// Whether p1-p2 and p3-p4 cross or touch.
bool isIntersect(engine::Vec2 p1, engine::Vec2 p2, engine::Vec2 p3, engine::Vec2 p4);

// All of its descendants.
int getNumberOfChild(const engine::Node& node);

}  // namespace SegmentUtil
