/*
 * Tests points and segments against polygons given as a list of corners, whose last corner joins
 * the first. Both public tests walk the edges through countEdges.
 */
#include "events/basketball/physics/Geometry.h"

#include <utility>

using namespace engine;

namespace {

float cross(Vec2 a, Vec2 b) {
    return a.x * b.y - a.y * b.x;
}

// Parallel segments do not, nor does one of no length.
bool intersect(Vec2 a, Vec2 b, Vec2 c, Vec2 d) {
    // Solves a + s(b - a) = c + t(d - c). The segments meet if both shares lie from 0 to 1, ends
    // included.
    const float denominator = cross(b - a, d - c);
    if (denominator == 0) {
        return false;
    }
    const float s = cross(c - a, d - c) / denominator;
    const float t = cross(c - a, b - a) / denominator;
    return s >= 0 && s <= 1 && t >= 0 && t <= 1;
}

template <class Test>
int countEdges(Geometry::Polygon polygon, Test test) {
    int count = 0;
    for (std::size_t i = 0, before = polygon.size() - 1; i < polygon.size(); before = i++) {
        count += test(polygon[before], polygon[i]) ? 1 : 0;
    }
    return count;
}

}  // namespace

bool Geometry::pointInPolygon(Vec2 point, Polygon polygon) {
    const auto passesOnTheRight = [point](Vec2 from, Vec2 to) {
        // An edge level with the point fails the first half, which also keeps the division from
        // meeting zero. An odd count of edges to the right means inside.
        return (from.y < point.y) != (to.y < point.y) &&
               point.x < to.x + (point.y - to.y) * (from.x - to.x) / (from.y - to.y);
    };
    return countEdges(polygon, passesOnTheRight) % 2 == 1;
}

bool Geometry::lineInPolygon(Vec2 a, Vec2 b, Polygon polygon) {
    return (pointInPolygon(a, polygon) && pointInPolygon(b, polygon)) ||
           countEdges(polygon, [a, b](Vec2 from, Vec2 to) { return intersect(a, b, from, to); }) > 0;
}
