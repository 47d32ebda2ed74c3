/*
 * Tells by cross products whether two line segments meet, and counts a node's descendants by
 * recursion.
 */
#include "events/hurdles/rules/SegmentUtil.h"

#include "engine/scene/Node.h"

using namespace engine;

namespace {

// Of the triangle that a point makes with a segment it counts as lying on.
constexpr double kLargestArea = 0.01;

template <class Real>
Real cross(Vec2 a, Vec2 b, Vec2 c) {
    return (Real{b.x} - a.x) * (Real{c.y} - a.y) - (Real{b.y} - a.y) * (Real{c.x} - a.x);
}

}  // namespace

bool SegmentUtil::isLeft(Vec2 a, Vec2 b, Vec2 c) {
    return cross<float>(a, b, c) >= 1;
}

bool SegmentUtil::isOnSegment(Vec2 a, Vec2 b, Vec2 c) {
    return std::abs(cross<double>(a, b, c)) / 2 <= kLargestArea && a.x <= c.x && c.x <= b.x;
}

bool SegmentUtil::isIntersect(Vec2 p1, Vec2 p2, Vec2 p3, Vec2 p4) {
    if (isLeft(p1, p2, p3) != isLeft(p1, p2, p4) && isLeft(p3, p4, p1) != isLeft(p3, p4, p2)) {
        return true;
    }
    // Touching ends and overlaps on one line can fail the test above: feet running level along a
    // top give 0 at both ends, so they do not change sides and only this finds them.
    return isOnSegment(p3, p4, p1) || isOnSegment(p3, p4, p2) || isOnSegment(p1, p2, p3) || isOnSegment(p1, p2, p4);
}

int SegmentUtil::getNumberOfChild(const Node& node) {
    int count = 0;
    for (const Ref<Node>& child : node.children()) {
        count += 1 + getNumberOfChild(*child);
    }
    return count;
}
